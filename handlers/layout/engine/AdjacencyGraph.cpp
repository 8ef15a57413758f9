/*
 * Builds and reshapes compressed-row undirected graphs. adjacencyFromPairs does a counting sort of
 * both directions of each pair into per-vertex buckets, then sorts and dedupes each bucket while
 * copying it out. adjacencyOf feeds it a network's lines shifted to 0-based vertices, and
 * renumbered and meanEdgeLength work on the finished rows.
 */
#include "handlers/layout/engine/AdjacencyGraph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Network.h"

AdjacencyGraph adjacencyFromPairs(int n, const std::vector<std::pair<int, int>>& pairs) {
  // first[v + 1] first counts v's degree, then, after the prefix sum, becomes the start of v's
  // bucket. Loops are skipped in both passes so the counts and the fill match. Example: n = 2 with
  // pairs (0,1), (1,0) gives counts [0,2,2] and starts [0,2,4].
  std::vector<int> first(static_cast<size_t>(n) + 1, 0);
  for (const auto& [a, b] : pairs)
    if (a != b) ++first[static_cast<size_t>(a) + 1], ++first[static_cast<size_t>(b) + 1];
  for (int v = 0; v < n; ++v) first[v + 1] += first[v];
  std::vector<int> ends(first.begin(), first.end() - 1), all(static_cast<size_t>(first[n]));
  for (const auto& [a, b] : pairs)
    if (a != b) all[static_cast<size_t>(ends[a]++)] = b, all[static_cast<size_t>(ends[b]++)] = a;
  AdjacencyGraph graph;
  graph.n = n;
  graph.offsets.assign(static_cast<size_t>(n) + 1, 0);
  graph.neighbours.reserve(all.size());
  for (int v = 0; v < n; ++v) {
    const auto begin = all.begin() + first[v], end = all.begin() + first[v + 1];
    std::sort(begin, end);
    // Repeats are removed here, so rows can be shorter than their buckets. In that example the
    // rows become [1] and [0], with offsets [0,1,2].
    graph.neighbours.insert(graph.neighbours.end(), begin, std::unique(begin, end));
    graph.offsets[v + 1] = static_cast<int>(graph.neighbours.size());
  }
  return graph;
}

AdjacencyGraph adjacencyOf(const Network& network) {
  std::vector<std::pair<int, int>> pairs;
  for (int index : network.allLines()) {
    const Line& l = network.line(index);
    // Network vertices are numbered from 1.
    pairs.emplace_back(l.from - 1, l.to - 1);
  }
  return adjacencyFromPairs(network.vertexCount, pairs);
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
  // Every edge appears in both of its rows, so it is counted twice in the total and in the
  // divisor, which leaves the per-edge mean unchanged.
  return graph.neighbours.empty() ? 0.0 : total / static_cast<double>(graph.neighbours.size());
}

AdjacencyGraph renumbered(const AdjacencyGraph& graph, const std::vector<int>& order) {
  std::vector<int> slotOf(static_cast<size_t>(graph.n));
  // slotOf is the inverse of order, so slotOf[order[s]] == s.
  for (int s = 0; s < graph.n; ++s) slotOf[static_cast<size_t>(order[static_cast<size_t>(s)])] = s;
  AdjacencyGraph result;
  result.n = graph.n;
  result.offsets.resize(static_cast<size_t>(graph.n) + 1);
  result.neighbours.resize(graph.neighbours.size());
  for (int s = 0; s < graph.n; ++s) {
    const int v = order[static_cast<size_t>(s)];
    int* out = result.neighbours.data() + result.offsets[static_cast<size_t>(s)];
    int* last = std::transform(graph.begin(v), graph.end(v), out, [&](int w) { return slotOf[static_cast<size_t>(w)]; });
    // Renaming breaks the ascending order of a row, so it is sorted again. Degrees are kept, so
    // the rows fill neighbours exactly.
    std::sort(out, last);
    result.offsets[static_cast<size_t>(s) + 1] = static_cast<int>(last - result.neighbours.data());
  }
  return result;
}
