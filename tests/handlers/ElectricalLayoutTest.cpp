/*
 * Checks the multilevel electrical layout and the matching coarsening beneath it. Layout tests
 * step an ElectricalLayout until it reports completion, then read positions back from the
 * network's x, y and z vectors. They judge the result by a scale-fitted stress against grid
 * distances and by how many grid neighbours stay among each vertex's nearest points. Coarsening
 * tests build AdjacencyGraph values from vertex pairs or from a network, then check one matching
 * level, renumbering and the stop of a matching pyramid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "handlers/layout/engine/ElectricalLayout.h"
#include "handlers/layout/engine/MatchingCoarsening.h"
#include "model/Network.h"
#include "tests/handlers/LayoutTestSupport.h"

namespace {

constexpr int kSide = 30;
// Measured on the 30 x 30 grid: stress 0.015, neighbourhood preservation 1.0; a
// grid folded over itself scores far worse on both.
constexpr double kMaxGridStress = 0.03;
constexpr double kMinGridNeighbours = 0.9;

// Takes settings by value, so setting threads leaves the caller's copy alone. step returns true
// once the layout is done. Coordinates are packed as x, y, z triples, so vertex v (1-based) starts
// at index 3 * (v - 1).
std::vector<float> laidOut(Network& network, LayoutSettings settings, int threads) {
  settings.threads = threads;
  ElectricalLayout layout(network, settings);
  while (!layout.step(LayoutForces())) {
  }
  std::vector<float> coordinates;
  for (int v = 1; v <= network.vertexCount; ++v)
    coordinates.insert(coordinates.end(), {network.x->element(v), network.y->element(v), network.z->element(v)});
  return coordinates;
}

// a and b are 0-based vertex indices into the packed triples.
float distance(const std::vector<float>& c, int a, int b) {
  const float* p = &c[3 * static_cast<size_t>(a)];
  const float* q = &c[3 * static_cast<size_t>(b)];
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// Mean over all pairs of the square grid of ((s·layout distance − grid distance) /
// grid distance)², s the best scale.
double gridStress(const std::vector<float>& c) {
  std::vector<std::pair<double, double>> pairs;
  double sumRatio = 0, sumRatio2 = 0;
  for (int a = 0; a < kSide * kSide; ++a)
    for (int b = a + 1; b < kSide * kSide; ++b) {
      // Vertex a sits in row a / kSide and column a % kSide, and the Manhattan distance equals the
      // shortest path on the grid. With kSide 30, a = 0 and b = 31 give 1 + 1 = 2.
      const double graph = std::abs(a / kSide - b / kSide) + std::abs(a % kSide - b % kSide);
      const double ratio = distance(c, a, b) / graph;
      sumRatio += ratio;
      sumRatio2 += ratio * ratio;
      pairs.emplace_back(distance(c, a, b), graph);
    }
  // Each term ((s·L − G) / G)² equals (s·r − 1)² with r = L / G. Setting the derivative of their
  // sum to zero gives s = Σr / Σr², which is why both sums are collected in the first pass.
  const double scale = sumRatio / sumRatio2;
  double stress = 0;
  for (const auto& [layout, graph] : pairs) stress += (scale * layout - graph) * (scale * layout - graph) / (graph * graph);
  return stress / static_cast<double>(pairs.size());
}

// Mean share of a vertex's grid neighbours among its degree nearest vertices.
double gridNeighbourhoodPreservation(const Network& network, const std::vector<float>& c) {
  double total = 0;
  for (int v = 1; v <= network.vertexCount; ++v) {
    std::vector<std::pair<float, int>> near;
    for (int u = 1; u <= network.vertexCount; ++u)
      if (u != v) near.emplace_back(distance(c, u - 1, v - 1), u);
    std::vector<int> neighbours;
    for (int line : network.incidentLines(v)) neighbours.push_back(network.opposite(line, v));
    // Brings the degree-many nearest vertices to the front; ties in distance fall to the lower
    // vertex number because pairs compare their second member.
    std::partial_sort(near.begin(), near.begin() + static_cast<long>(neighbours.size()), near.end());
    int hits = 0;
    for (size_t i = 0; i < neighbours.size(); ++i)
      hits += std::count(neighbours.begin(), neighbours.end(), near[i].second) > 0;
    total += static_cast<double>(hits) / static_cast<double>(neighbours.size());
  }
  return total / network.vertexCount;
}

// Coordinates must match exactly, not approximately, for 1, 2 and 3 threads in both 2 and 3
// dimensions; first holds the single-thread result. The network is rebuilt on every pass because
// the layout writes positions into it.
TEST(ElectricalLayout, SameLayoutForAnyThreadCount) {
  for (int dims : {2, 3}) {
    SCOPED_TRACE(dims);
    LayoutSettings settings;
    settings.dimensions = dims;
    std::vector<float> first;
    for (int threads : {1, 2, 3}) {
      SCOPED_TRACE(threads);
      auto network = layout_test::grid(80, 80);  // enough leaves for three threads
      const std::vector<float> coordinates = laidOut(*network, settings, threads);
      if (first.empty()) first = coordinates;
      EXPECT_EQ(coordinates, first);
    }
  }
}

TEST(ElectricalLayout, GridComesOutAsAFlatGrid) {
  auto network = layout_test::grid(kSide, kSide);
  LayoutSettings settings;
  settings.dimensions = 2;
  const std::vector<float> coordinates = laidOut(*network, settings, 2);
  // With two dimensions every z coordinate must be exactly zero.
  for (int v = 0; v < kSide * kSide; ++v) EXPECT_EQ(coordinates[3 * static_cast<size_t>(v) + 2], 0.0f);
  EXPECT_LT(gridStress(coordinates), kMaxGridStress);
  EXPECT_GT(gridNeighbourhoodPreservation(*network, coordinates), kMinGridNeighbours);
}

// A run of more than two levels guarantees that the single step leaves coarse levels unfinished.
// finish must still write usable positions: an x spread above 1 shows the vertices are not
// stacked. A later step then reports completion at once.
TEST(ElectricalLayout, StopEarlyLeavesTheCoarsePositionsOnTheInput) {
  auto network = layout_test::grid(kSide, kSide);
  LayoutSettings settings;
  settings.dimensions = 2;
  ElectricalLayout layout(*network, settings);
  ASSERT_GT(layout.levelCount(), 2);
  layout.step(LayoutForces());
  layout.finish();
  EXPECT_TRUE(layout.finished());
  float spread = 0;
  for (int v = 2; v <= network->vertexCount; ++v) spread = std::max(spread, std::fabs(network->x->element(v) - network->x->element(1)));
  EXPECT_GT(spread, 1.0f);
  EXPECT_TRUE(layout.step(LayoutForces()));
}

// Hub 0 with 19 leaves: every leaf folds into the hub, leaving one coarse vertex without
// neighbours.
TEST(MatchingCoarsening, StarLeavesFoldIntoTheirHub) {
  std::vector<std::pair<int, int>> star;
  for (int leaf = 1; leaf < 20; ++leaf) star.emplace_back(0, leaf);
  const MatchingLevel level = coarsenByMatching(adjacencyFromPairs(20, star));
  EXPECT_EQ(level.coarse.n, 1);
  EXPECT_EQ(level.coarse.neighbours.size(), 0u);
}

// The 10 x 10 grid has 100 vertices and must shrink to at most 60 groups. Each edge between two
// different groups must reappear in the coarse rows; binary_search relies on those rows being
// sorted.
TEST(MatchingCoarsening, GridHalvesAndKeepsItsEdgesBetweenGroups) {
  auto network = layout_test::grid(10, 10);
  const AdjacencyGraph graph = adjacencyOf(*network);
  const MatchingLevel level = coarsenByMatching(graph);
  EXPECT_LE(level.coarse.n, 60);
  for (int u = 0; u < graph.n; ++u)
    for (const int* w = graph.begin(u); w != graph.end(u); ++w) {
      const int a = level.coarseOf[u], b = level.coarseOf[*w];
      if (a != b) {
        EXPECT_TRUE(std::binary_search(level.coarse.begin(a), level.coarse.end(a), b));
      }
    }
}

// Trace: the loop 1-1 is dropped and the repeated 0-2 is kept once, so the rows are 0:{2, 3},
// 1:{2}, 2:{0, 1}, 3:{0}. The offsets are prefix sums of the row lengths 2, 1, 2, 1.
TEST(AdjacencyGraph, PairsBecomeSortedRowsWithoutLoopsOrRepeats) {
  const AdjacencyGraph graph = adjacencyFromPairs(4, {{2, 0}, {0, 2}, {1, 1}, {3, 0}, {2, 1}});
  EXPECT_EQ(graph.offsets, (std::vector<int>{0, 2, 3, 5, 6}));
  EXPECT_EQ(graph.neighbours, (std::vector<int>{2, 3, 2, 0, 1, 0}));
}

TEST(AdjacencyGraph, RenumberedKeepsEveryEdge) {
  const AdjacencyGraph graph = adjacencyFromPairs(4, {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 2}});
  // order[s] is the old vertex that receives the new number s. The expected row maps each old
  // neighbour to its position in order, then sorts it.
  const std::vector<int> order = {2, 0, 3, 1};  // vertex 2 becomes 0, 0 becomes 1, ...
  const AdjacencyGraph renamed = renumbered(graph, order);
  ASSERT_EQ(renamed.n, 4);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    std::vector<int> expected;
    for (const int* w = graph.begin(order[s]); w != graph.end(order[s]); ++w)
      expected.push_back(static_cast<int>(std::find(order.begin(), order.end(), *w) - order.begin()));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<int>(renamed.begin(s), renamed.end(s)), expected);
  }
}

// 500 disjoint edges match into 500 isolated coarse vertices, and the pyramid holds only that one
// level.
TEST(MatchingCoarsening, ManySmallComponentsStopThePyramid) {
  std::vector<std::pair<int, int>> pairs;
  for (int p = 0; p < 500; ++p) pairs.emplace_back(2 * p, 2 * p + 1);
  const auto pyramid = buildMatchingPyramid(adjacencyFromPairs(1000, pairs), 50);
  ASSERT_EQ(pyramid.size(), 1u);
  EXPECT_EQ(pyramid[0].coarse.n, 500);
}

}  // namespace
