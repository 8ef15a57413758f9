/*
 * Checks pivotMdsLayout on generated graphs: a path must lay out straight at its hop distances, a
 * grid must open flat with distances correlated to its Euclidean ones, and disconnected components
 * must still get finite, separated positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "handlers/layout/engine/PivotMds.h"

namespace {

// Chain 0-1-...-(n-1); an n of 0 or 1 gives no pairs.
AdjacencyGraph path(int n) {
  std::vector<std::pair<int, int>> pairs;
  for (int v = 0; v + 1 < n; ++v) pairs.emplace_back(v, v + 1);
  return adjacencyFromPairs(n, pairs);
}

AdjacencyGraph grid(int side) {
  std::vector<std::pair<int, int>> pairs;
  for (int v = 0; v < side * side; ++v) {
    // The test v % side + 1 < side keeps the right neighbour within the row, so the last column
    // does not wrap to the start of the next row.
    if (v % side + 1 < side) pairs.emplace_back(v, v + 1);
    if (v + side < side * side) pairs.emplace_back(v, v + side);
  }
  return adjacencyFromPairs(side * side, pairs);
}

// The layout stores three floats per vertex, so vertex a is p[3a..3a+2]; 2D layouts keep the same
// stride with a zero third coordinate.
double distance(const std::vector<float>& p, int a, int b) {
  double d2 = 0;
  for (int k = 0; k < 3; ++k) d2 += (p[3 * a + k] - p[3 * b + k]) * (p[3 * a + k] - p[3 * b + k]);
  return std::sqrt(d2);
}

TEST(PivotMds, PathLiesOnALineAtItsHopDistances) {
  const std::vector<float> p = pivotMdsLayout(path(20), 2, 50);
  for (int a = 0; a < 20; ++a)
    for (int b = a + 1; b < 20; ++b) EXPECT_NEAR(distance(p, a, b), b - a, 0.01 * (b - a)) << a << " " << b;
}

// Layout distances of a grid follow its Euclidean distances (a square, not a fold):
// their correlation over all pairs is close to 1.
TEST(PivotMds, GridOpensIntoASquareInTwoAndThreeDimensions) {
  constexpr int kSide = 12;
  for (int dims : {2, 3}) {
    SCOPED_TRACE(dims);
    const std::vector<float> p = pivotMdsLayout(grid(kSide), dims, 20);
    std::vector<std::pair<double, double>> pairs;
    for (int a = 0; a < kSide * kSide; ++a) {
      if (dims == 2) {
        EXPECT_EQ(p[3 * a + 2], 0.0f);
      }
      for (int b = a + 1; b < kSide * kSide; ++b)
        pairs.emplace_back(distance(p, a, b), std::hypot(a / kSide - b / kSide, a % kSide - b % kSide));
    }
    // Pearson correlation over all 144*143/2 = 10296 pairs, computed from running sums.
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const auto& [x, y] : pairs) sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    const double m = static_cast<double>(pairs.size());
    const double correlation = (sxy - sx * sy / m) / std::sqrt((sxx - sx * sx / m) * (syy - sy * sy / m));
    EXPECT_GT(correlation, 0.98);
  }
}

TEST(PivotMds, ComponentsOutOfReachGetFinitePositionsApart) {
  const AdjacencyGraph graph = adjacencyFromPairs(7, {{0, 1}, {1, 2}, {3, 4}, {4, 5}});
  const std::vector<float> p = pivotMdsLayout(graph, 2, 50);
  for (float x : p) EXPECT_TRUE(std::isfinite(x));
  // Vertices 1 and 4 lie in different components, and vertex 6 is isolated, yet each must still be
  // placed apart.
  EXPECT_GT(distance(p, 1, 4), 1.0);
  EXPECT_GT(distance(p, 6, 1), 0.5);
}

}  // namespace
