/*
 * Tests the Barnes-Hut tree's repulsion against exact sums of d/|d|² over all other points. Theta
 * 0 must be near exact, and theta 0.8 must stay within 5% of the largest force. The checks also
 * cover a tree refitted to moved points and builds with different thread counts. Forces come back
 * in tree order, with each leaf writing its points' forces from position leafBegin(l).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "handlers/layout/engine/BarnesHutTree.h"

namespace {

// Clustered random points (3 floats each), z = 0 when flat, with some coincident pairs.
std::vector<float> clusteredPoints(int n, bool flat, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<float> spread(0.0f, 1.0f);
  std::vector<float> positions(3 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The points fall into five clusters placed 20 apart along x.
    const float cluster = static_cast<float>(i % 5) * 20.0f;
    positions[3 * i] = cluster + spread(random);
    positions[3 * i + 1] = spread(random);
    positions[3 * i + 2] = flat ? 0.0f : spread(random);
  }
  // Every 97th point is copied onto the next one, so the tree has to cope with coincident points.
  for (int i = 0; i + 1 < n; i += 97) std::copy_n(&positions[3 * i], 3, &positions[3 * (i + 1)]);
  return positions;
}

// Per point, in tree order: the tree's repulsion.
std::vector<float> treeForces(const BarnesHutTree& tree, float theta) {
  std::vector<float> forces(3 * tree.order().size());
  BarnesHutTree::Interactions scratch;
  for (int l = 0; l < tree.leafCount(); ++l)
    tree.leafRepulsion(l, theta, scratch, &forces[3 * static_cast<size_t>(tree.leafBegin(l))]);
  return forces;
}

// Largest error of the tree's forces against the exact sums, relative to the
// largest exact force.
double largestRelativeError(const BarnesHutTree& tree, const std::vector<float>& positions, float theta) {
  const std::vector<float> approximate = treeForces(tree, theta);
  const int n = static_cast<int>(tree.order().size());
  double largestError = 0, largestForce = 0;
  for (int e = 0; e < n; ++e) {
    // order() maps a tree position e to an input point i. The approximate forces are indexed by e
    // and the positions by i.
    const int i = tree.order()[static_cast<size_t>(e)];
    double exact[3] = {0, 0, 0};
    for (int j = 0; j < n; ++j) {
      double d[3], d2 = 0;
      for (int a = 0; a < 3; ++a) {
        d[a] = positions[3 * i + a] - positions[3 * j + a];
        d2 += d[a] * d[a];
      }
      // A point contributes nothing to itself or to a point at the same position, because d2 is 0
      // there.
      if (d2 > 0)
        for (int a = 0; a < 3; ++a) exact[a] += d[a] / d2;
    }
    double error2 = 0, force2 = 0;
    for (int a = 0; a < 3; ++a) {
      error2 += (approximate[3 * e + a] - exact[a]) * (approximate[3 * e + a] - exact[a]);
      force2 += exact[a] * exact[a];
    }
    largestError = std::max(largestError, std::sqrt(error2));
    largestForce = std::max(largestForce, std::sqrt(force2));
  }
  // The error is measured against the largest force, not each point's own force, so tiny forces
  // near cluster centres do not inflate it.
  return largestError / largestForce;
}

TEST(BarnesHutTree, RepulsionIsCloseToTheExactSum) {
  struct Case {
    bool flat;
    float theta;
    double tolerance;
  };
  for (const Case& c : {Case{true, 0.0f, 1e-4}, Case{false, 0.0f, 1e-4}, Case{true, 0.8f, 0.05},
                        Case{false, 0.8f, 0.05}}) {
    SCOPED_TRACE(testing::Message() << "flat " << c.flat << " theta " << c.theta);
    const std::vector<float> positions = clusteredPoints(1500, c.flat, 3);
    BarnesHutTree tree;
    tree.build(positions.data(), 1500, 1);
    EXPECT_LT(largestRelativeError(tree, positions, c.theta), c.tolerance);
  }
}

// A refitted tree keeps its grouping but must act with the moved points' boxes and
// centres.
TEST(BarnesHutTree, RefitFollowsMovedPoints) {
  const std::vector<float> before = clusteredPoints(1500, false, 3);
  std::vector<float> after = before;
  // Only y is moved, to 2y + 3. The refitted tree keeps the grouping it built from the original
  // points.
  for (size_t k = 0; k < after.size(); ++k) after[k] = k % 3 == 1 ? 2.0f * after[k] + 3.0f : after[k];
  BarnesHutTree tree;
  tree.build(before.data(), 1500, 2);
  tree.refit(after.data(), 2);
  EXPECT_LT(largestRelativeError(tree, after, 0.0f), 1e-4);
  EXPECT_LT(largestRelativeError(tree, after, 0.8f), 0.05);
}

TEST(BarnesHutTree, SameTreeAndForcesForAnyThreadCount) {
  const std::vector<float> positions = clusteredPoints(20000, true, 5);
  BarnesHutTree first;
  first.build(positions.data(), 20000, 1);
  for (int threads : {2, 3, 4}) {
    SCOPED_TRACE(threads);
    BarnesHutTree tree;
    tree.build(positions.data(), 20000, threads);
    EXPECT_EQ(tree.order(), first.order());
    // The forces must be bit-identical, not just close, for every thread count.
    EXPECT_EQ(treeForces(tree, 0.8f), treeForces(first, 0.8f));
  }
}

}  // namespace
