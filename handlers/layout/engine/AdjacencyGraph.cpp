#include "handlers/layout/engine/AdjacencyGraph.h"

#include <algorithm>
#include <cmath>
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

double meanEdgeLength(const AdjacencyGraph& graph, const float* positions) {
  double total = 0;
  for (int v = 0; v < graph.n; ++v)
    for (const int* w = graph.begin(v); w != graph.end(v); ++w) {
      double length2 = 0;
      for (int a = 0; a < 3; ++a) {
        const double d = positions[3 * static_cast<size_t>(v) + a] - positions[3 * static_cast<size_t>(*w) + a];
        length2 += d * d;
      }
      total += std::sqrt(length2);
    }
  return graph.neighbours.empty() ? 0.0 : total / static_cast<double>(graph.neighbours.size());
}
