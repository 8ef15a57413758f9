#include "handlers/layout/engine/AdjacencyGraph.h"

#include <algorithm>
#include <utility>

#include "model/Network.h"

AdjacencyGraph adjacencyFromPairs(int n, std::vector<std::pair<int, int>> pairs) {
  const size_t count = pairs.size();
  for (size_t i = 0; i < count; ++i) pairs.emplace_back(pairs[i].second, pairs[i].first);
  pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == p.second; }),
              pairs.end());
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  AdjacencyGraph graph;
  graph.n = n;
  graph.offsets.assign(static_cast<size_t>(n) + 1, 0);
  graph.neighbours.reserve(pairs.size());
  for (const auto& [from, to] : pairs) {
    ++graph.offsets[static_cast<size_t>(from) + 1];
    graph.neighbours.push_back(to);
  }
  for (int v = 0; v < n; ++v) graph.offsets[v + 1] += graph.offsets[v];
  return graph;
}

AdjacencyGraph adjacencyOf(const Network& network) {
  std::vector<std::pair<int, int>> pairs;
  for (int index : network.allLines()) {
    const Line& l = network.line(index);
    pairs.emplace_back(l.from - 1, l.to - 1);
  }
  return adjacencyFromPairs(network.vertexCount, std::move(pairs));
}
