/*
 * Checks removeFromNetwork: the options that drop edges, arcs or loops, and the merging of
 * repeated lines under each value rule. Each result is a new network that keeps the vertex count,
 * labels and vertex attributes, while the source keeps all its lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestNetworks.h"
#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/LineRemoval.h"

TEST(LineRemoval, OptionsOtherThanMerging) {
  // lines[1] and lines[3] are loops; lines[2] and lines[4] are the same arc, which these options
  // keep twice.
  const std::vector<LineSpec> lines = {{2, 1, E, 0, 1.0}, {1, 1, A, 0, 2.0}, {1, 3, A, 4, 3.0},
                                       {3, 3, E, 0, 4.0}, {1, 3, A, 4, 5.0}, {3, 2, E, 1, 6.0}};
  struct Row {
    int option;
    std::vector<LineSpec> kept;
  } rows[] = {
      {REMOVE_EDGES, {lines[1], lines[2], lines[4]}},
      {REMOVE_ARCS, {lines[0], lines[3], lines[5]}},
      {REMOVE_LOOPS, {lines[0], lines[2], lines[4], lines[5]}},
  };
  auto network = makeNetwork(3, lines, {"a", "b", "c"});
  network->x->element(2) = -1.5f;
  network->vertexSize->element(3) = 4.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.option);
    // The rule argument is -1 here; kept lines stay in their original order.
    auto clean = removeFromNetwork(*network, row.option, -1);
    EXPECT_EQ(linesOf(*clean), row.kept);
    EXPECT_EQ(clean->vertexCount, 3);
    EXPECT_EQ(labelsOf(*clean), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(clean->x->element(2), -1.5f);
    EXPECT_EQ(clean->vertexSize->element(3), 4.0f);
  }
  EXPECT_EQ(network->lineCount, 6);
}

TEST(LineRemoval, MergingRepeatedLinesByEachRule) {
  // Three equal arcs 1, 2 and 4; an edge stored both ways; two equal edges last in sorted order.
  auto network = makeNetwork(5, {{5, 4, E, 0, 3.0},
                                 {2, 3, A, 1, 1.0},
                                 {4, 1, E, 0, 9.0},
                                 {2, 3, A, 1, 2.0},
                                 {1, 4, E, 0, 8.0},
                                 {2, 3, A, 1, 4.0},
                                 {5, 4, E, 0, 6.0},
                                 {2, 3, A, 2, 0.5}});
  struct Row {
    int rule;
    double arcs, pair, other;
  } rows[] = {
      {MERGE_SUM, 7.0, 9.0, 0.5}, {MERGE_COUNT, 3.0, 2.0, 1.0},  {MERGE_MIN, 1.0, 3.0, 0.5},
      {MERGE_MAX, 4.0, 6.0, 0.5}, {MERGE_SINGLE, 1.0, 1.0, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rule);
    // Worked: arcs of 1, 2 and 4 give sum 7, count 3, min 1, max 4; edges 5-4 of 3 and 6 give sum
    // 9. Edges 4-1 and 1-4 stay two lines, and the result comes in sorted line order.
    auto clean = removeFromNetwork(*network, REMOVE_MULTIPLE_LINES, row.rule);
    // Under COUNT and SINGLE a line with no repeat gets value 1; under the other rules it keeps
    // its own value.
    const double single = row.rule == MERGE_COUNT || row.rule == MERGE_SINGLE ? 1.0 : -1.0;
    EXPECT_EQ(linesOf(*clean), (std::vector<LineSpec>{{1, 4, E, 0, single > 0 ? single : 8.0},
                                                      {2, 3, A, 1, row.arcs},
                                                      {2, 3, A, 2, row.other},
                                                      {4, 1, E, 0, single > 0 ? single : 9.0},
                                                      {5, 4, E, 0, row.pair}}));
  }
}

TEST(LineRemoval, MergingKeepsASingleLineAndTheTwoModeDescription) {
  auto network = makeNetwork(4, {{3, 2, A, 0, 2.5}});
  network->twoMode = true;
  network->firstModeCount = 3;
  auto clean = removeFromNetwork(*network, REMOVE_MULTIPLE_LINES, MERGE_COUNT);
  // A lone arc under COUNT becomes value 1, and secondModeCount is 4 - 3 = 1.
  EXPECT_EQ(linesOf(*clean), (std::vector<LineSpec>{{3, 2, A, 0, 1.0}}));
  EXPECT_TRUE(clean->twoMode);
  EXPECT_EQ(clean->firstModeCount, 3);
  EXPECT_EQ(clean->secondModeCount, 1);
  // A network without lines gives one without lines.
  EXPECT_EQ(removeFromNetwork(Network(2), REMOVE_MULTIPLE_LINES, MERGE_SUM)->lineCount, 0);
}

TEST(LineRemoval, MergedValuesAreAccumulatedInSinglePrecision) {
  std::vector<LineSpec> lines(10, {1, 2, E, 0, 0.1});
  lines.push_back({1, 2, A, 0, 16777216.0});
  lines.push_back({1, 2, A, 0, 1.0});
  auto network = makeNetwork(2, lines);
  // The expected sum of the ten 0.1 edges, added in float in the same order; it is not exactly 1.
  float sum = 0.1f;
  for (int i = 1; i < 10; ++i) sum += 0.1f;
  auto clean = removeFromNetwork(*network, REMOVE_MULTIPLE_LINES, MERGE_SUM);
  // 2^24 + 1 cannot be held in a float and rounds back to 16777216, so the second arc leaves the
  // sum unchanged; arcs sort before edges.
  EXPECT_EQ(linesOf(*clean), (std::vector<LineSpec>{{1, 2, A, 0, 16777216.0}, {1, 2, E, 0, double(sum)}}));
  EXPECT_NE(double(sum), 1.0);
}
