#include "handlers/layout/engine/MatchingCoarsening.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>

namespace {

constexpr int kNone = -1;
// A step that keeps more than this share of the vertices ends the pyramid.
constexpr double kLeastShrink = 0.8;
constexpr unsigned kVisitSeed = 10;

// Breaks ties between partners without favouring a direction: on a grid, the lowest
// numbered neighbour would pair every vertex along the same axis and the levels
// would shrink into a strip.
uint32_t pairHash(int u, int w) {
  uint64_t z = (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32 | static_cast<uint32_t>(w)) *
               0x9E3779B97F4A7C15ull;
  return static_cast<uint32_t>(z >> 32);
}

}  // namespace

MatchingLevel coarsenByMatching(const AdjacencyGraph& fine) {
  const int n = fine.n;
  std::vector<int> byDegree(static_cast<size_t>(n));
  std::iota(byDegree.begin(), byDegree.end(), 0);
  std::shuffle(byDegree.begin(), byDegree.end(), std::mt19937(kVisitSeed));
  std::stable_sort(byDegree.begin(), byDegree.end(),
                   [&](int a, int b) { return std::min(fine.degree(a), 2) < std::min(fine.degree(b), 2); });
  MatchingLevel level;
  level.coarseOf.assign(static_cast<size_t>(n), kNone);
  std::vector<int> groupSize;
  for (int u : byDegree) {
    if (level.coarseOf[u] != kNone) continue;
    int partner = kNone;
    for (const int* w = fine.begin(u); w != fine.end(u); ++w)
      if (level.coarseOf[*w] == kNone &&
          (partner == kNone || std::make_pair(fine.degree(*w), pairHash(u, *w)) <
                                   std::make_pair(fine.degree(partner), pairHash(u, partner))))
        partner = *w;
    if (partner == kNone) continue;
    level.coarseOf[u] = level.coarseOf[partner] = static_cast<int>(groupSize.size());
    groupSize.push_back(2);
  }
  for (int u : byDegree) {
    if (level.coarseOf[u] != kNone) continue;
    int group = kNone;
    for (const int* w = fine.begin(u); w != fine.end(u); ++w) {
      const int g = level.coarseOf[*w];
      if (g != kNone && (group == kNone || groupSize[g] < groupSize[group])) group = g;
    }
    if (group == kNone) {
      group = static_cast<int>(groupSize.size());
      groupSize.push_back(0);
    }
    level.coarseOf[u] = group;
    ++groupSize[group];
  }
  std::vector<std::pair<int, int>> pairs;
  for (int u = 0; u < n; ++u)
    for (const int* w = fine.begin(u); w != fine.end(u); ++w)
      if (u < *w) pairs.emplace_back(level.coarseOf[u], level.coarseOf[*w]);
  level.coarse = adjacencyFromPairs(static_cast<int>(groupSize.size()), std::move(pairs));
  return level;
}

std::vector<MatchingLevel> buildMatchingPyramid(const AdjacencyGraph& graph, int limit) {
  std::vector<MatchingLevel> pyramid;
  const AdjacencyGraph* current = &graph;
  while (current->n > limit) {
    MatchingLevel level = coarsenByMatching(*current);
    if (level.coarse.n > kLeastShrink * current->n) break;
    pyramid.push_back(std::move(level));
    current = &pyramid.back().coarse;
  }
  return pyramid;
}
