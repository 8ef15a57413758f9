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

AdjacencyGraph renumbered(const AdjacencyGraph& graph, const std::vector<int>& order) {
  std::vector<int> slotOf(static_cast<size_t>(graph.n));
  for (int s = 0; s < graph.n; ++s) slotOf[static_cast<size_t>(order[static_cast<size_t>(s)])] = s;
  AdjacencyGraph result;
  result.n = graph.n;
  result.offsets.resize(static_cast<size_t>(graph.n) + 1);
  result.neighbours.resize(graph.neighbours.size());
  for (int s = 0; s < graph.n; ++s) {
    const int v = order[static_cast<size_t>(s)];
    int* out = result.neighbours.data() + result.offsets[static_cast<size_t>(s)];
    int* last = std::transform(graph.begin(v), graph.end(v), out, [&](int w) { return slotOf[static_cast<size_t>(w)]; });
    std::sort(out, last);
    result.offsets[static_cast<size_t>(s) + 1] = static_cast<int>(last - result.neighbours.data());
  }
  return result;
}
