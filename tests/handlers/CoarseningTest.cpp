#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "handlers/layout/engine/Coarsening.h"
#include "tests/handlers/LayoutTestSupport.h"

namespace {

std::vector<std::pair<int, int>> coarseEdges(const Network& coarse) {
  std::vector<std::pair<int, int>> edges;
  for (int index : coarse.allLines()) {
    const Line& l = coarse.line(index);
    EXPECT_EQ(l.kind, LINE_EDGE);
    EXPECT_EQ(l.weight, 1.0);
    edges.emplace_back(l.from, l.to);
  }
  return edges;
}

std::vector<int> fromOne(const std::vector<int>& v) { return std::vector<int>(v.begin() + 1, v.end()); }

TEST(Coarsening, GroupsNeighboursAroundCentresBreadthFirst) {
  const struct {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
    std::vector<int> state, coarseVertex, centre, fineCentre;
    std::vector<std::pair<int, int>> coarseEdges;
  } cases[] = {
      // A later centre takes over the neighbours it shares with an earlier one.
      {"path",
       5,
       {{1, 2}, {2, 3}, {3, 4}, {4, 5}},
       {3, 1, 3, 1, 3},
       {1, 2, 2, 3, 3},
       {1, 3, 3, 5, 5},
       {1, 3, 5},
       {{2, 1}, {3, 2}}},
      {"star",
       5,
       {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
       {3, 1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1},
       {}},
      // Leaves of a hub numbered last each become a centre: one edge per path.
      {"leaves first",
       5,
       {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
       {3, 3, 3, 3, 1},
       {1, 2, 3, 4, 4},
       {1, 2, 3, 4, 4},
       {1, 2, 3, 4},
       {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}}},
      // Two paths between the same centres give parallel edges.
      {"square",
       4,
       {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
       {3, 1, 3, 1},
       {1, 2, 2, 2},
       {1, 3, 3, 3},
       {1, 3},
       {{2, 1}, {2, 1}}},
      // Parallel lines repeat no path: one edge for 1-2-3, two for 1-4-3 and 1-5-3.
      {"parallel lines",
       5,
       {{1, 2}, {1, 2}, {2, 3}, {2, 3}, {1, 4}, {4, 3}, {1, 5}, {5, 3}},
       {3, 1, 3, 1, 1},
       {1, 2, 2, 2, 2},
       {1, 3, 3, 3, 3},
       {1, 3},
       {{2, 1}, {2, 1}, {2, 1}}},
      {"isolated and pair", 3, {{2, 3}}, {3, 3, 1}, {1, 2, 2}, {1, 2, 2}, {1, 2}, {}},
      // A loop makes its centre a neighbour of itself: it is absorbed and no later
      // centre finds it.
      {"loop", 3, {{1, 1}, {1, 2}, {2, 3}}, {1, 1, 3}, {1, 2, 2}, {1, 3, 3}, {1, 3}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = edgeNetwork(c.n, c.edges);
    const CoarseLevel level = coarsen(*network);
    EXPECT_EQ(level.fine, network.get());
    EXPECT_EQ(fromOne(level.state), c.state);
    EXPECT_EQ(fromOne(level.coarseVertex), c.coarseVertex);
    EXPECT_EQ(fromOne(level.centre), c.centre);
    EXPECT_EQ(fromOne(level.fineCentre), c.fineCentre);
    EXPECT_EQ(level.coarse->vertexCount, static_cast<int>(c.fineCentre.size()));
    EXPECT_EQ(coarseEdges(*level.coarse), c.coarseEdges);
  }
}

TEST(Coarsening, PyramidShrinksToTheLimit) {
  auto network = layout_test::grid(30, 30);
  const auto pyramid = buildPyramid(*network, 50);
  ASSERT_GE(pyramid.size(), 2u);
  const Network* fine = network.get();
  for (const CoarseLevel& level : pyramid) {
    EXPECT_EQ(level.fine, fine);
    EXPECT_LT(level.coarse->vertexCount, fine->vertexCount);
    fine = level.coarse.get();
  }
  EXPECT_LE(fine->vertexCount, 50);
  EXPECT_GT(pyramid[pyramid.size() - 2].coarse->vertexCount, 50);

  EXPECT_TRUE(buildPyramid(*network, 900).empty());
  EXPECT_EQ(buildPyramid(*network, 899).size(), 1u);
}

TEST(Coarsening, PyramidEndsWhenCoarseningNoLongerShrinks) {
  // Without lines every vertex is its own centre; a limit of 0 can never be met.
  auto isolated = std::make_unique<Network>(200);
  EXPECT_TRUE(buildPyramid(*isolated, 50).empty());
  auto path = edgeNetwork(3, {{1, 2}, {2, 3}});
  const auto pyramid = buildPyramid(*path, 0);
  ASSERT_EQ(pyramid.size(), 2u);
  EXPECT_EQ(pyramid[1].coarse->vertexCount, 1);
}

TEST(Coarsening, ProlongCopiesCoarsePositionsAndSmoothAveragesNeighboursInPlace) {
  // Path 1-2-3 with a loop on 1, and the isolated vertex 4.
  auto network = edgeNetwork(4, {{1, 2}, {2, 3}, {1, 1}});
  CoarseLevel level = coarsen(*network);
  ASSERT_EQ(fromOne(level.coarseVertex), (std::vector<int>{1, 2, 2, 3}));
  Network& coarse = *level.coarse;
  const float cx[] = {0, 3, 9, -4};
  for (int v = 1; v <= 3; ++v) {
    coarse.x->element(v) = cx[v];
    coarse.y->element(v) = 2 * cx[v];
    coarse.z->element(v) = 1;
  }
  prolong(level);
  EXPECT_EQ(network->x->element(1), 3);
  EXPECT_EQ(network->x->element(2), 9);
  EXPECT_EQ(network->x->element(3), 9);
  EXPECT_EQ(network->y->element(3), 18);
  EXPECT_EQ(network->x->element(4), -4);

  // Pass by pass, each vertex sees the values already updated in the pass:
  // 1 <- mean(x1, x1, x2) (the loop counts twice), 2 <- mean(x1, x3), 3 <- x2.
  float x1 = 3, x2 = 9, x3 = 9;
  for (int pass = 0; pass < 5; ++pass) {
    x1 = static_cast<float>((double(x1) + x1 + x2) / 3);
    x2 = static_cast<float>((double(x1) + x3) / 2);
    x3 = x2;
  }
  smooth(level);
  EXPECT_FLOAT_EQ(network->x->element(1), x1);
  EXPECT_FLOAT_EQ(network->x->element(2), x2);
  EXPECT_FLOAT_EQ(network->x->element(3), x3);
  EXPECT_FLOAT_EQ(network->z->element(2), 1);
  EXPECT_EQ(network->x->element(4), -4);  // a vertex without lines keeps its position
  EXPECT_EQ(network->y->element(4), -8);
}

}  // namespace
