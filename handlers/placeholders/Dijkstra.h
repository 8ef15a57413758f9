#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for Dijkstra's shortest paths.
class Dijkstra : public PlaceholderAlgorithm {
 public:
  Dijkstra(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(owner, HT_DIJKSTRA, L"Dijkstra", std::move(context), x, y) {}
};
