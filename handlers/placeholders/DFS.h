/*
 * Declares a depth-first search catalogue entry as a pinless placeholder algorithm, so its
 * applyContext and execute do nothing.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for depth-first search.
class DFS : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // Built on first call and shared by every DFS instance.
    static const HandlerDescription description =
        describePlaceholder(HT_DFS, &createHandlerOf<DFS>, L"DFS", L"Depth first search.", L"DFS");
    return description;
  }

  DFS(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
