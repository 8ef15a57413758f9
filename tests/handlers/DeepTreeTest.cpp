// A link hierarchy of a path is as deep as it has merges. Every walk over such a
// tree must keep its stack on the heap: here the tree is 10^6 merges deep.
#include <gtest/gtest.h>

#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "handlers/hierarchy/engine/HierarchyLeafOrder.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "model/Network.h"
#include "model/TreeNode.h"
#include "tests/handlers/HierarchyFixtures.h"

namespace {

constexpr int kLeaves = 1000000;

// A fan: hub 1 and a path 2, 3, ...; edges in the order (1,2), (1,3), (2,3),
// (1,4), (3,4), ... so every prefix of the caterpillar's leaves is a dense cluster.
std::unique_ptr<Network> fan(int edges) {
  auto net = std::make_unique<Network>(edges / 2 + 3);
  net->addLine(1, 2, LINE_EDGE, 0, 1.0);
  for (int v = 3; net->edgeCount() < edges; ++v) {
    net->addLine(1, v, LINE_EDGE, 0, 1.0);
    if (net->edgeCount() < edges) net->addLine(v - 1, v, LINE_EDGE, 0, 1.0);
  }
  return net;
}

}  // namespace

TEST(DeepTree, WalksWithoutRecursion) {
  auto h = caterpillar(kLeaves);
  VectorDouble d(kLeaves - 1);
  for (int j = 1; j < kLeaves; ++j) d[j] = double(j) / kLeaves;
  HierarchyTree tree(*h);

  const int j0 = kLeaves / 2;
  DissimilarityCut cut(tree, d);
  auto partition = cut.cut(d[j0]);
  EXPECT_EQ(cut.clusterCount(), kLeaves - j0);
  EXPECT_EQ((*partition)[1], 1);
  EXPECT_EQ((*partition)[j0 + 1], 1);
  EXPECT_EQ((*partition)[j0 + 2], 2);
  EXPECT_EQ((*partition)[kLeaves], kLeaves - j0);

  auto order = hierarchyLeafOrder(tree);
  EXPECT_EQ((*order)[1], 1);
  EXPECT_EQ((*order)[kLeaves], kLeaves);

  auto net = fan(kLeaves);
  auto profile = PartitionDensityProfile(tree, d, *net).run();
  for (int j : {1, j0, kLeaves - 1})
    EXPECT_NEAR((*profile)[j], partitionDensity(*cut.cut(d[j]), *net), 1e-12) << j;

  TreeNode root(*h, d);
  EXPECT_EQ(root.leafCount, kLeaves);
}
