/*
 * Checks the k-d tree used for layout repulsion: how build splits points into nodes threaded by
 * next links, and that every build keeps each point once with consistent boxes, sums and radii. It
 * also checks that repulsion matches a plain recursive walk and a few hand-worked cases. Positions
 * are four floats per point (x, y, z and an unused fourth). Nodes are numbered from 1, and 0 in
 * left or next means none. allocate comes before build, which reads the points in the given order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "handlers/layout/engine/KdTree.h"
#include "tests/handlers/LayoutTestSupport.h"

namespace {

using layout_test::randomPositions;

// Pads each point to the four-float stride the tree reads.
std::vector<float> points(const std::vector<std::vector<float>>& xyz) {
  std::vector<float> positions;
  for (const auto& p : xyz) positions.insert(positions.end(), {p[0], p[1], p[2], 0.0f});
  return positions;
}

// reversed feeds the same points in the opposite order, exercising build on a different input
// sequence.
KdTree buildTree(const std::vector<float>& positions, int dims, bool reversed = false) {
  const int n = static_cast<int>(positions.size() / 4);
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = reversed ? n - 1 - i : i;
  KdTree tree;
  tree.allocate(n);
  tree.build(positions.data(), dims, order);
  return tree;
}

// Node numbers start at 1, but storage starts at index 0.
const KdNode& node(const KdTree& tree, int k) { return tree.nodes()[static_cast<size_t>(k) - 1]; }

std::vector<int> bucketOf(const KdNode& nd) { return std::vector<int>(nd.bucket, nd.bucket + nd.count); }

TEST(KdTree, SplitsAFullLeafAtTheSecondOfFourAndThreadsTheWalk) {
  const auto positions = points({{3, 0, 0}, {1, 5, 0}, {2, -1, 0}, {4, 2, 0}, {2, 3, 0}, {0, 4, 0}});
  const KdTree tree = buildTree(positions, 3);
  ASSERT_EQ(tree.usedNodes(), 5);

  // Traced on the six points. The root splits x at 2: points 1, 2, 4 and 5 (x at most 2) go to
  // node 2, and points 0 and 3 go to node 3. Node 2 splits y at 3: points 2 and 4 go to node 4,
  // points 5 and 1 to node 5. A point equal to the split value went left. next links run 2→3, 4→5,
  // 5→3 and 3→0. box holds min and max per axis.
  struct Expected {
    int number, axis, left, next, count;
    float split;
    std::vector<int> bucket;
    float sumX, sumY;
    float box[6];
  };
  // The root box is the bounding box of the points.
  const Expected table[] = {
      {1, 0, 2, 0, 6, 2, {}, 12, 13, {0, 4, -1, 5, 0, 0}},
      {2, 1, 4, 3, 4, 3, {}, 5, 11, {0, 2, -1, 5, 0, 0}},
      {3, 1, 0, 0, 2, 0, {0, 3}, 7, 2, {2, 4, -1, 5, 0, 0}},
      {4, 2, 0, 5, 2, 0, {2, 4}, 4, 2, {0, 2, -1, 3, 0, 0}},
      {5, 2, 0, 3, 2, 0, {5, 1}, 1, 9, {0, 2, 3, 5, 0, 0}},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.number);
    const KdNode& nd = node(tree, e.number);
    EXPECT_EQ(nd.number, e.number);
    EXPECT_EQ(nd.axis, e.axis);
    EXPECT_EQ(nd.left, e.left);
    EXPECT_EQ(nd.next, e.next);
    EXPECT_EQ(nd.count, e.count);
    // split is meaningful only for inner nodes, and buckets only for leaves.
    if (e.left != 0) {
      EXPECT_EQ(nd.split, e.split);
    } else {
      EXPECT_EQ(bucketOf(nd), e.bucket);
    }
    EXPECT_FLOAT_EQ(nd.sum[0], e.sumX);
    EXPECT_FLOAT_EQ(nd.sum[1], e.sumY);
    for (int w = 0; w < 6; ++w) EXPECT_EQ(nd.box[w], e.box[w]) << "box word " << w;
    const float dx = e.box[1] - e.box[0], dy = e.box[3] - e.box[2], dz = e.box[5] - e.box[4];
    // The radius is half the box diagonal; for the root, sqrt(4² + 6²) / 2 ≈ 3.61.
    EXPECT_FLOAT_EQ(nd.radius, 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz));
  }
}

// Checks the subtree of k against its points and returns the points of its leaves.
std::vector<int> checkSubtree(const KdTree& tree, const std::vector<float>& positions, int dims, int k) {
  // Leaves hold at most 3 points, sorted along the leaf's axis. Children use the next axis and
  // copy the parent's box, except that the split replaces the left child's upper bound and the
  // right child's lower bound. The right child is the left child's next, and its own next equals
  // the parent's. Point sums are checked in double with relative slack.
  const KdNode& nd = node(tree, k);
  EXPECT_EQ(nd.number, k);
  const float dx = nd.box[1] - nd.box[0], dy = nd.box[3] - nd.box[2], dz = nd.box[5] - nd.box[4];
  EXPECT_FLOAT_EQ(nd.radius, 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz));
  std::vector<int> members;
  if (nd.left == 0) {
    EXPECT_LE(nd.count, 3);
    members = bucketOf(nd);
    for (size_t b = 1; b < members.size(); ++b)
      EXPECT_LE(positions[4 * members[b - 1] + nd.axis], positions[4 * members[b] + nd.axis]);
  } else {
    const KdNode& left = node(tree, nd.left);
    const int right = left.next;
    EXPECT_NE(right, 0);
    EXPECT_EQ(node(tree, right).next, nd.next);
    for (int child : {nd.left, right}) {
      const KdNode& c = node(tree, child);
      EXPECT_EQ(c.axis, (nd.axis + 1) % dims);
      for (int w = 0; w < 6; ++w) {
        const bool moved = (child == nd.left && w == 2 * nd.axis + 1) || (child == right && w == 2 * nd.axis);
        EXPECT_EQ(c.box[w], moved ? nd.split : nd.box[w]);
      }
      const auto sub = checkSubtree(tree, positions, dims, child);
      members.insert(members.end(), sub.begin(), sub.end());
    }
  }
  EXPECT_EQ(static_cast<int>(members.size()), nd.count);
  double sums[3] = {0, 0, 0};
  for (int p : members)
    for (int a = 0; a < 3; ++a) {
      const float c = positions[4 * p + a];
      EXPECT_GE(c, nd.box[2 * a]);
      EXPECT_LE(c, nd.box[2 * a + 1]);
      sums[a] += c;
    }
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(nd.sum[a], sums[a], 1e-3 * (1 + std::fabs(sums[a])));
  return members;
}

TEST(KdTree, EveryBuildHoldsEachPointOnceInConsistentNodes) {
  // Dividing by 25 and rounding leaves few distinct values, so many points share coordinates.
  std::vector<float> ties = randomPositions(300, 3, 7);
  for (float& c : ties) c = std::round(c / 25.0f);
  const struct {
    const char* name;
    std::vector<float> positions;
    int dims;
    bool reversed;
  } cases[] = {
      {"3d", randomPositions(500, 3, 1), 3, false},
      {"2d", randomPositions(500, 2, 2), 2, false},
      {"2d reversed order", randomPositions(500, 2, 2), 2, true},
      {"ties", ties, 3, false},
      {"coincident", std::vector<float>(4 * 100, 1.5f), 3, false},
      {"single", randomPositions(1, 3, 3), 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.positions.size() / 4);
    const KdTree tree = buildTree(c.positions, c.dims, c.reversed);
    // allocate(n) reserves 2n + 1 nodes, and build uses at most that many.
    EXPECT_EQ(tree.nodes().size(), 2u * n + 1);
    EXPECT_LE(tree.usedNodes(), 2 * n + 1);
    std::vector<int> members = checkSubtree(tree, c.positions, c.dims, 1);
    std::vector<int> seen(n, 0);
    for (int p : members) ++seen[p];
    EXPECT_EQ(seen, std::vector<int>(n, 1));

    // The threaded walk that descends every inner node meets the leaves once each.
    int leaves = 0, points = 0;
    // Descend left at inner nodes and follow next at leaves; k reaches 0 after the last leaf.
    for (int k = 1; k != 0;) {
      const KdNode& nd = node(tree, k);
      if (nd.left != 0) {
        k = nd.left;
      } else {
        ++leaves;
        points += nd.count;
        k = nd.next;
      }
    }
    EXPECT_EQ(points, n);
    // Every inner node has two children, so leaves number (used + 1) / 2, for example 3 of 5.
    EXPECT_EQ(leaves, (tree.usedNodes() + 1) / 2);
  }
}

// Same walk rule, followed through explicit children.
void referenceWalk(const KdTree& tree, const float* positions, int i, float r, int k, double* out,
                   int& groups) {
  // A node whose centre of mass lies farther than its radius acts as count points at that centre,
  // with magnitude count * r / dist². Otherwise a leaf pushes point by point with magnitude r /
  // distance, skipping i itself, and an inner node recurses into its left child and then that
  // child's next.
  const KdNode& nd = node(tree, k);
  const float* p = positions + 4 * i;
  const float count = static_cast<float>(nd.count);
  const float v[3] = {p[0] - nd.sum[0] / count, p[1] - nd.sum[1] / count, p[2] - nd.sum[2] / count};
  const float dist = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (dist > nd.radius) {
    ++groups;
    for (int a = 0; a < 3; ++a) out[a] += v[a] * count * r / (dist * dist * dist);
  } else if (nd.left == 0) {
    for (int j : bucketOf(nd)) {
      if (j == i) continue;
      const float* q = positions + 4 * j;
      const float d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
      // Coincident points give a zero d, so the floor only avoids 0 / 0, and they add nothing.
      const float len = std::max(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 1e-10f);
      for (int a = 0; a < 3; ++a) out[a] += d[a] * r / (len * len);
    }
  } else {
    referenceWalk(tree, positions, i, r, nd.left, out, groups);
    referenceWalk(tree, positions, i, r, node(tree, nd.left).next, out, groups);
  }
}

TEST(KdTree, RepulsionWalkMatchesAWalkOverExplicitChildren) {
  for (int dims : {2, 3}) {
    SCOPED_TRACE(dims);
    const auto positions = randomPositions(2000, dims, 11);
    const KdTree tree = buildTree(positions, dims);
    std::vector<float> displacements(3 * 2000);
    tree.repulsion(positions.data(), 10.0f, displacements.data());
    int groups = 0;
    // Checks every 37th point, with the reference summed in double. groups counts far-node
    // shortcuts, so the test also shows that branch ran.
    for (int i = 0; i < 2000; i += 37) {
      const float* got = &displacements[3 * i];
      double expected[3] = {0, 0, 0};
      referenceWalk(tree, positions.data(), i, 10.0f, 1, expected, groups);
      for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], expected[a], 1e-3 * (1 + std::fabs(expected[a])));
      if (dims == 2) {
        // With 2 dimensions, no force arises along z.
        EXPECT_EQ(got[2], 0.0f);
      }
    }
    EXPECT_GT(groups, 0) << "no far group acted through its centre";
  }
}

TEST(KdTree, RepulsionOfSinglePointsAndOfGroups) {
  const struct {
    const char* name;
    std::vector<std::vector<float>> points;
    int point;
    float expectedX;
  } cases[] = {
      // Within the root's radius of the centre: each other point pushes with 10 / distance.
      {"line", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 1, 10.0f / 2 + 10.0f / 1},
      {"middle", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 2, 0.0f},
      // Coincident points exert no force on each other.
      {"coincident", {{5, 5, 5}, {5, 5, 5}}, 0, 0.0f},
      // Farther than the radius (1.5) from the centre (1, 0, 0), the root acts as three
      // points at its centre: 2 * 3 * 10 / 2^3.
      {"group", {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 2, 7.5f},
  };
  // Three points fit in one bucket, so the root is a leaf. In "line", point 1 is at distance 1
  // from the centre (1, 0, 0), not beyond radius 1, so it sums 10/2 + 10/1 = 15. In "middle", the
  // two pushes are equal and opposite. In "group", point 2 counts itself among the three.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto positions = points(c.points);
    const KdTree tree = buildTree(positions, 3);
    std::vector<float> displacements(positions.size() / 4 * 3);
    tree.repulsion(positions.data(), 10.0f, displacements.data());
    const float* got = &displacements[3 * c.point];
    EXPECT_FLOAT_EQ(got[0], c.expectedX);
    EXPECT_FLOAT_EQ(got[1], 0.0f);
    EXPECT_FLOAT_EQ(got[2], 0.0f);
  }
}

}  // namespace
