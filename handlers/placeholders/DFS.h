#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for depth-first search.
class DFS : public PlaceholderAlgorithm {
 public:
  DFS(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(owner, HT_DFS, L"DFS", std::move(context), x, y) {}
};
