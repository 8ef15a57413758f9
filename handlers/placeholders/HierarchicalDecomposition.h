/*
 * Declares the hierarchical decomposition catalogue entry as a pinless placeholder algorithm whose
 * applyContext and execute do nothing.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for hierarchical decomposition.
class HierarchicalDecomposition : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // Built once on first call; the catalogue description is empty and the box shows the name in
    // lower case.
    static const HandlerDescription description =
        describePlaceholder(HT_HIERARCHICAL_DECOMPOSITION, &createHandlerOf<HierarchicalDecomposition>,
                            L"Hierarchical Decomposition", L"", L"Hierarchical decomposition");
    return description;
  }

  HierarchicalDecomposition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
