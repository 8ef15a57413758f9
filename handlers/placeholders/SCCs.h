/*
 * Declares a strongly-connected-components handler type that exists only as a pinless placeholder
 * whose execute does nothing.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for strongly connected components.
class SCCs : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // Built once on first call; the catalogue name and the box text are both "SCCs".
    static const HandlerDescription description =
        describePlaceholder(HT_SCCS, &createHandlerOf<SCCs>, L"SCCs", L"", L"SCCs");
    return description;
  }

  SCCs(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
