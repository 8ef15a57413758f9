/*
 * Checks SubnetworkExtraction, which builds the subnetwork of vertices whose partition value is
 * nonzero, together with the matching partition, and rejects a partition whose size differs from
 * the network's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestNetworks.h"
#include "handlers/transforms/engine/SubnetworkExtraction.h"
#include "model/Exceptions.h"

// Selected vertices keep their order and are renumbered from 1. For example, {0,2,0,3,1} keeps b,
// d and e as 1, 2 and 3. The arc 2→4 becomes 1→2, the loop 4-4 becomes 2-2, and 5-2 and 4→2 become
// 3-1 and 2→1, keeping their kind, relation and weight. Lines touching a or c are dropped. The
// result is one-mode even though the source is two-mode, and the values -1 and 7 select vertices
// just as 1 does.
TEST(SubnetworkExtraction, SelectedVerticesAndTheLinesBetweenThem) {
  auto network = makeNetwork(5,
                             {{1, 2, E, 0, 1.0},
                              {2, 4, A, 3, 2.0},
                              {4, 4, E, 0, 3.0},
                              {5, 2, E, 1, 4.0},
                              {3, 5, A, 0, 5.0},
                              {4, 2, A, 0, 6.0}},
                             {"a", "b", "c", "d", "e"});
  network->twoMode = true;
  network->firstModeCount = 2;
  for (int v = 1; v <= 5; ++v) network->z->element(v) = static_cast<float>(v);
  struct Row {
    std::vector<int> partition;
    std::vector<std::string> labels;
    std::vector<LineSpec> lines;
    std::vector<int> values;
  } rows[] = {
      {{0, 2, 0, 3, 1},
       {"b", "d", "e"},
       {{1, 2, A, 3, 2.0}, {2, 2, E, 0, 3.0}, {3, 1, E, 1, 4.0}, {2, 1, A, 0, 6.0}},
       {2, 3, 1}},
      {{0, 0, 0, 0, 0}, {}, {}, {}},
      {{1, 1, 1, 1, 1}, {"a", "b", "c", "d", "e"}, linesOf(*network), {1, 1, 1, 1, 1}},
      {{-1, 0, 7, 0, 0}, {"a", "c"}, {}, {-1, 7}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.partition));
    SubnetworkExtraction extracted(*network, *partitionOf(row.partition));
    EXPECT_EQ(labelsOf(*extracted.network), row.labels);
    EXPECT_EQ(linesOf(*extracted.network), row.lines);
    EXPECT_EQ(valuesOf(*extracted.partition), row.values);
    EXPECT_FALSE(extracted.network->twoMode);
    for (int v = 1; v <= extracted.network->vertexCount; ++v)
      EXPECT_EQ(extracted.network->z->element(v),
                static_cast<float>(row.labels[static_cast<size_t>(v) - 1][0] - 'a' + 1));
  }
}

// A partition shorter than, longer than or as empty as zero against a 3-vertex network throws the
// size-mismatch error.
TEST(SubnetworkExtraction, SizeMismatch) {
  auto network = makeNetwork(3, {{1, 2, E, 0, 1.0}});
  for (int size : {2, 4, 0}) {
    SCOPED_TRACE(size);
    try {
      SubnetworkExtraction(*network, Partition(size));
      FAIL();
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "Network and partition size mismatch!");
    }
  }
}
