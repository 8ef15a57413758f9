/*
 * Coarsens a graph by grouping its vertices in two passes. The first pass pairs each unpaired
 * vertex with a neighbour. The second pass folds every vertex still alone into a neighbouring
 * group. quotient then builds the coarse graph of the groups, and buildMatchingPyramid repeats all
 * this on each new coarse graph.
 */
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
// A fixed seed makes the visit order, and so the whole pyramid, the same on every run for the same
// graph.
constexpr unsigned kVisitSeed = 10;

// Breaks ties between partners without favouring a direction: on a grid, the lowest
// numbered neighbour would pair every vertex along the same axis and the levels
// would shrink into a strip.
uint32_t pairHash(int u, int w) {
  // u fills the high 32 bits and w the low ones, so (u, w) and (w, u) hash differently; only the
  // high half of the product is kept.
  uint64_t z = (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32 | static_cast<uint32_t>(w)) *
               0x9E3779B97F4A7C15ull;
  return static_cast<uint32_t>(z >> 32);
}

// The vertices in a fixed random order, isolated ones first, then leaves, then the rest.
std::vector<int> visitOrder(const AdjacencyGraph& graph) {
  std::vector<int> shuffled(static_cast<size_t>(graph.n));
  std::iota(shuffled.begin(), shuffled.end(), 0);
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(kVisitSeed));
  std::vector<int> order;
  order.reserve(shuffled.size());
  // Buckets are degree 0, degree 1, then every degree of 2 or more together, each keeping the
  // shuffled order.
  for (int degree = 0; degree <= 2; ++degree)
    for (int v : shuffled)
      if (std::min(graph.degree(v), 2) == degree) order.push_back(v);
  return order;
}

// The graph of the groups: two groups are adjacent when an edge joins their members.
AdjacencyGraph quotient(const AdjacencyGraph& fine, const std::vector<int>& groupOf, int groups) {
  // Counting sort by group: first[g + 1] first counts group g, and the prefix sums turn the counts
  // into each group's start in members.
  std::vector<int> first(static_cast<size_t>(groups) + 1, 0);
  for (int g : groupOf) ++first[static_cast<size_t>(g) + 1];
  for (int g = 0; g < groups; ++g) first[g + 1] += first[g];
  std::vector<int> members(groupOf.size());
  std::vector<int> filled(first.begin(), first.end() - 1);
  for (int v = 0; v < fine.n; ++v) members[static_cast<size_t>(filled[groupOf[v]]++)] = v;
  AdjacencyGraph coarse;
  coarse.n = groups;
  coarse.offsets.assign(static_cast<size_t>(groups) + 1, 0);
  for (int g = 0; g < groups; ++g) {
    const size_t start = coarse.neighbours.size();
    for (int m = first[g]; m < first[g + 1]; ++m)
      for (const int* w = fine.begin(members[m]); w != fine.end(members[m]); ++w)
        if (groupOf[*w] != g) coarse.neighbours.push_back(groupOf[*w]);
    const auto begin = coarse.neighbours.begin() + static_cast<long>(start);
    std::sort(begin, coarse.neighbours.end());
    coarse.neighbours.erase(std::unique(begin, coarse.neighbours.end()), coarse.neighbours.end());
    coarse.offsets[g + 1] = static_cast<int>(coarse.neighbours.size());
  }
  return coarse;
}

}  // namespace

MatchingLevel coarsenByMatching(const AdjacencyGraph& fine) {
  const int n = fine.n;
  const std::vector<int> byDegree = visitOrder(fine);
  MatchingLevel level;
  level.coarseOf.assign(static_cast<size_t>(n), kNone);
  std::vector<int> groupSize;
  for (int u : byDegree) {
    if (level.coarseOf[u] != kNone) continue;
    int partner = kNone;
    // Leaves are visited before their hub, so in a star the first leaf pairs with the hub and the
    // other leaves find it taken.
    for (const int* w = fine.begin(u); w != fine.end(u); ++w)
      if (level.coarseOf[*w] == kNone &&
          (partner == kNone || std::make_pair(fine.degree(*w), pairHash(u, *w)) <
                                   std::make_pair(fine.degree(partner), pairHash(u, partner))))
        partner = *w;
    if (partner == kNone) continue;
    level.coarseOf[u] = level.coarseOf[partner] = static_cast<int>(groupSize.size());
    groupSize.push_back(2);
  }
  // A vertex left here found every neighbour grouped when it was visited, so only vertices without
  // neighbours open a new group. Ties between equal sizes go to the first neighbour listed.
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
  level.coarse = quotient(fine, level.coarseOf, static_cast<int>(groupSize.size()));
  return level;
}

std::vector<MatchingLevel> buildMatchingPyramid(const AdjacencyGraph& graph, int limit) {
  std::vector<MatchingLevel> pyramid;
  const AdjacencyGraph* current = &graph;
  // current is re-pointed after push_back, because growing the vector may move earlier levels.
  while (current->n > limit) {
    MatchingLevel level = coarsenByMatching(*current);
    // Example: 1000 vertices coarsening to 850 exceed 0.8 * 1000 = 800, so that level is dropped
    // and the pyramid ends.
    if (level.coarse.n > kLeastShrink * current->n) break;
    pyramid.push_back(std::move(level));
    current = &pyramid.back().coarse;
  }
  return pyramid;
}
