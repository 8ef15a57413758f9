/*
 * Declares a core-decomposition catalogue entry as a pinless placeholder: it can sit in a plan,
 * but applying context and executing do nothing.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for core decomposition.
class FindCores : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // The catalogue description is left empty.
    static const HandlerDescription description =
        describePlaceholder(HT_FIND_CORES, &createHandlerOf<FindCores>, L"Find Cores", L"", L"Find cores");
    return description;
  }

  FindCores(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
