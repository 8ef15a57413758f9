#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for hierarchical decomposition.
class HierarchicalDecomposition : public PlaceholderAlgorithm {
 public:
  HierarchicalDecomposition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y)
      : PlaceholderAlgorithm(owner, HT_HIERARCHICAL_DECOMPOSITION, L"Hierarchical decomposition",
                             std::move(context), x, y) {}
};
