/*
 * Checks sortedLineIndices against the order the line pool itself produces, and checks
 * sortedLinesCopy for the key order of its lines, its descending mode and the vertex data it
 * carries over. The crowded random networks make many lines share a key, so most comparisons look
 * only at keys, since equal lines may come in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "TestNetworks.h"
#include "handlers/transforms/engine/LineOrder.h"
#include "handlers/transforms/engine/SortedLines.h"

namespace {
// Lines with many repeats of endpoints, kinds and relations, and loops.
std::unique_ptr<Network> crowdedNetwork(int n, int m, unsigned seed) {
  // A fixed seed per call makes each network reproducible; relation falls in -1..1 and value in
  // 0..4, and n = 1 makes every line a loop.
  std::mt19937 random(seed);
  std::vector<LineSpec> lines;
  for (int i = 0; i < m; ++i) {
    const int from = 1 + static_cast<int>(random() % n);
    const int to = 1 + static_cast<int>(random() % n);
    lines.push_back({from, to, random() % 2 ? A : E, static_cast<int>(random() % 3) - 1,
                     static_cast<double>(random() % 5)});
  }
  return makeNetwork(n, lines);
}

// Turns indices into line specs with the value set to 0, so two orders that differ only among
// lines of equal key compare equal.
std::vector<LineSpec> keysInOrder(const Graph& g, const std::vector<int>& order) {
  std::vector<LineSpec> out;
  for (int i : order) {
    const Line& l = g.line(i);
    out.push_back({l.from, l.to, l.kind, l.relation, 0.0});
  }
  return out;
}
}  // namespace

TEST(LineOrder, AgreesWithThePoolsSortedIndices) {
  for (int n : {1, 3, 40}) {
    SCOPED_TRACE(n);
    auto network = crowdedNetwork(n, 500, 7u + static_cast<unsigned>(n));
    const std::vector<int> order = sortedLineIndices(*network);

    // Sized last() + 1 so the pool can write by index; entries still 0 afterwards are dropped,
    // leaving only line indices.
    std::vector<int> poolOrder(static_cast<size_t>(network->lines.last()) + 1);
    network->lines.sortedIndices(poolOrder.data());
    poolOrder.erase(std::remove(poolOrder.begin(), poolOrder.end(), 0), poolOrder.end());
    EXPECT_EQ(keysInOrder(*network, order), keysInOrder(*network, poolOrder));

    // Sorted, the order must be exactly 1..500, so each line appears once and none is lost.
    std::vector<int> sortedIndices = order;
    std::sort(sortedIndices.begin(), sortedIndices.end());
    for (int i = 0; i < 500; ++i) ASSERT_EQ(sortedIndices[static_cast<size_t>(i)], i + 1);
  }
}

TEST(LineOrder, EmptyNetworks) {
  // No lines, whatever the vertex count, gives an empty order and an empty copy.
  EXPECT_TRUE(sortedLineIndices(Network(0)).empty());
  EXPECT_TRUE(sortedLineIndices(Network(5)).empty());
  EXPECT_EQ(sortedLinesCopy(Network(5), true)->lineCount, 0);
}

TEST(SortedLines, AscendingAndDescending) {
  auto network = makeNetwork(4,
                             {{3, 1, E, 0, 1.0},
                              {1, 2, A, 2, 2.0},
                              {1, 2, A, 0, 3.0},
                              {1, 2, E, 0, 4.0},
                              {2, 2, E, 0, 5.0},
                              {1, 4, A, -1, 6.0}},
                             {"a", "b", "c", "d"});
  network->twoMode = true;
  network->firstModeCount = 1;
  network->y->element(4) = 2.5f;

  // Ascending order is by first end, then second end, arcs before edges, then relation; the stored
  // direction is kept, so {3, 1} sorts last.
  auto ascending = sortedLinesCopy(*network, false);
  EXPECT_EQ(linesOf(*ascending), (std::vector<LineSpec>{{1, 2, A, 0, 3.0},
                                                        {1, 2, A, 2, 2.0},
                                                        {1, 2, E, 0, 4.0},
                                                        {1, 4, A, -1, 6.0},
                                                        {2, 2, E, 0, 5.0},
                                                        {3, 1, E, 0, 1.0}}));
  EXPECT_EQ(ascending->vertexCount, 4);
  EXPECT_TRUE(ascending->twoMode);
  EXPECT_EQ(ascending->firstModeCount, 1);
  // The copy reports 3 here, the 4 vertices less the 1 in the first mode.
  EXPECT_EQ(ascending->secondModeCount, 3);
  EXPECT_EQ(labelsOf(*ascending), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(ascending->y->element(4), 2.5f);
  EXPECT_EQ(ascending->loopCount(), 1);

  auto descending = sortedLinesCopy(*network, true);
  std::vector<LineSpec> reversed = linesOf(*ascending);
  std::reverse(reversed.begin(), reversed.end());
  // All six keys differ here, so descending is exactly the reverse.
  EXPECT_EQ(linesOf(*descending), reversed);
}

TEST(SortedLines, DescendingIsTheReverseOfAscendingUpToEqualLines) {
  auto network = crowdedNetwork(6, 300, 3u);
  std::vector<LineSpec> ascending = linesOf(*sortedLinesCopy(*network, false));
  std::vector<LineSpec> descending = linesOf(*sortedLinesCopy(*network, true));
  std::reverse(descending.begin(), descending.end());
  // With repeated keys only keys are compared after reversing; the full lines are then compared as
  // multisets by sorting both sides.
  for (size_t i = 0; i < ascending.size(); ++i) ASSERT_EQ(ascending[i].key(), descending[i].key()) << i;
  for (size_t i = 1; i < ascending.size(); ++i) ASSERT_LE(ascending[i - 1].key(), ascending[i].key()) << i;
  std::vector<LineSpec> original = linesOf(*network);
  std::sort(original.begin(), original.end());
  std::sort(ascending.begin(), ascending.end());
  EXPECT_EQ(ascending, original);
}
