/*
 * Checks that lineLabelsFromEndings labels only the edges, numbered from 1 in line order, each as
 * the label of its lower-numbered end, a dash, then the label of its higher end.
 */
#include <gtest/gtest.h>

#include "TestNetworks.h"
#include "handlers/transforms/engine/LineLabels.h"

TEST(LineLabels, EdgesInLineOrderLowerEndFirst) {
  auto network = makeNetwork(5, {{5, 2, E, 0, 1.0}, {1, 3, A, 0, 1.0}, {3, 3, E, 0, 1.0}, {1, 4, E, 0, 1.0}},
                             {"a", "b", "c", "d", "e"});
  auto labels = lineLabelsFromEndings(*network);
  ASSERT_EQ(labels->size(), 3);
  // Line {5, 2} is stored higher end first, yet its label is b-e.
  EXPECT_EQ((*labels)[1], L"b-e");
  EXPECT_EQ((*labels)[2], L"c-c");
  EXPECT_EQ((*labels)[3], L"a-d");
}

TEST(LineLabels, NetworkWithoutEdgesOrLabels) {
  EXPECT_EQ(lineLabelsFromEndings(*makeNetwork(2, {{1, 2, A, 0, 1.0}}))->size(), 0);
  auto unlabelled = lineLabelsFromEndings(*makeNetwork(2, {{2, 1, E, 0, 1.0}}));
  ASSERT_EQ(unlabelled->size(), 1);
  // With no vertex labels, only the dash remains.
  EXPECT_EQ((*unlabelled)[1], L"-");
}
