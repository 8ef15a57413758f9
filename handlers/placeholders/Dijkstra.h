/*
 * Declares the catalogue entry for Dijkstra's algorithm as a pinless placeholder, so its
 * applyContext and execute do nothing.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for Dijkstra's shortest paths.
class Dijkstra : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // Built once, on first call; each constructor passes this same object to the base.
    static const HandlerDescription description = describePlaceholder(
        HT_DIJKSTRA, &createHandlerOf<Dijkstra>, L"Dijkstra", L"Dijkstra's algorithm.", L"Dijkstra");
    return description;
  }

  Dijkstra(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
