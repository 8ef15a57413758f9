/*
 * Runs the hierarchy handlers in small analysis plans built on PlanTest. Sources feed a link
 * clustering and its tree into cuts, a density profile, a leaf order, tree nodes, colours,
 * selections and reordering, and probes capture the outputs. Checks log text, values and output
 * pin types, including failures on mismatched inputs, reorder of every vector type, pin types
 * following their streams, and colour and selection edge cases. Failure cases wire handlers into a
 * bare RecordingManager with connect.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ClusterColor.h"
#include "handlers/hierarchy/GenerateDissimPartition.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "handlers/hierarchy/SelectClustersFromPartition.h"
#include "handlers/hierarchy/ZarnHierarchyToTree.h"
#include "handlers/hierarchy/ZarnHierarchyToTreeNode.h"
#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"
#include "handlers/hierarchy/ZarnPartitionToColorVec.h"
#include "handlers/hierarchy/ZarnReorder.h"
#include "handlers/hierarchy/ZarnReorderHierarchy.h"
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"
#include "model/TreeNode.h"
#include "tests/handlers/HierarchyFixtures.h"
#include "tests/handlers/LinkClusteringNetworks.h"

namespace {

// Triangle 1-2-3 with a tail 3-4-5: all six adjacent edge pairs tie at 16/81.
Network* triangleWithTail() { return edgeNetwork(5, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}}).release(); }

}  // namespace

using HierarchyHandlers = PlanTest;

// Network -> clustering -> tree -> cut, density, leaf order, tree nodes,
// colours, a selection and the partition in leaf order, all in one run.
TEST_F(HierarchyHandlers, AnalysisOfALinkClustering) {
  // join takes the source handler, the target, then the output and input pin numbers, both 0 when
  // left out.
  ObjectSource& network = source(triangleWithTail());
  auto& clustering = addHandler<ZarnLinkClusteringTrivial>();
  join(network, clustering);
  auto& tree = addHandler<ZarnHierarchyToTree>();
  join(clustering, tree, 0, 0);
  auto& cut = addHandler<GenerateDissimPartition>();
  join(tree, cut, 0, 0);
  join(clustering, cut, 1, 1);
  // The threshold 0.5 feeds the cut's third input.
  join(source(new SimpleDouble(0.5)), cut, 0, 2);
  auto& density = addHandler<ZarnPartitionDensityMetric>();
  join(tree, density, 0, 0);
  join(clustering, density, 1, 1);
  join(network, density, 0, 2);
  auto& order = addHandler<ZarnReorderHierarchy>();
  join(tree, order);
  auto& nodes = addHandler<ZarnHierarchyToTreeNode>();
  join(clustering, nodes, 0, 0);
  join(clustering, nodes, 1, 1);
  auto& colours = addHandler<ZarnPartitionToColorVec>();
  join(cut, colours);
  auto& select = addHandler<SelectClustersFromPartition>();
  join(cut, select, 0, 0);
  // Only cluster 2 is selected.
  join(source(vectorOf<VectorInt>(std::vector<int>{2}).release()), select, 0, 1);
  auto& reorder = addHandler<ZarnReorder>();
  join(cut, reorder, 0, 0);
  join(order, reorder, 0, 1);
  Probe& partition = probe(cut, 0);
  Probe& count = probe(cut, 1);
  Probe& densities = probe(density);
  Probe& leafOrder = probe(order);
  Probe& treeNode = probe(nodes);
  Probe& colourVector = probe(colours);
  Probe& selection = probe(select);
  Probe& reordered = probe(reorder);

  // Only the cut writes a progress line to the log.
  EXPECT_EQ(run(), kRunStart + "Generating dissimilarity partition...\n" + kCompleted);
  const auto& h = dynamic_cast<const LinkHierarchy&>(*clustering.outputs[0].data);
  const auto& d = dynamic_cast<const VectorDouble&>(*clustering.outputs[1].data);
  // Edges 1+2 and 3+4 at 16/81, then both pairs (I = 2, U = 4) at 321/1296, then edge 5.
  EXPECT_EQ(valuesOf(h), (std::vector<int>{6, 6, 7, 7, 9, 8, 8, 9, 0}));
  // Entry 3 is the third merge, node 8, which joins nodes 6 and 7.
  EXPECT_DOUBLE_EQ(d[3], 321.0 / 1296.0);
  // 321/1296 is below 0.5, so edges 1–4 form cluster 1, and edge 5 stays apart because node 9 lies
  // above the threshold.
  EXPECT_EQ(valuesOf(partition.last<Partition>()), (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(count.last<SimpleInt>().value, 2);
  // The handler's profile must equal, entry for entry, one computed directly on the same tree,
  // dissimilarities and network.
  HierarchyTree direct(h);
  EXPECT_EQ(
      valuesOf(densities.last<VectorDouble>()),
      valuesOf(
          *PartitionDensityProfile(direct, d, dynamic_cast<const Network&>(*network.outputs[0].data)).run()));
  // Edges 1-4 as one cluster: 4 (4 - 3) / (3 * 2) * 2/5.
  EXPECT_DOUBLE_EQ(densities.last<VectorDouble>()[3], 4.0 / 15.0);
  // This tree's left-first walk already meets edges 1 to 5 in order, giving the identity.
  EXPECT_EQ(valuesOf(leafOrder.last<Permutation>()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(treeNode.last<TreeNode>().leafCount, 5);
  EXPECT_EQ(valuesOf(colourVector.last<VectorInt>()),
            (std::vector<int>{clusterColor(1), clusterColor(1), clusterColor(1), clusterColor(1),
                              clusterColor(2)}));
  // Entries outside the selected cluster become 0, and cluster 2 keeps its number.
  EXPECT_EQ(valuesOf(selection.last<Partition>()), (std::vector<int>{0, 0, 0, 0, 2}));
  // Reordering by the identity leaves the partition unchanged, and the output pin takes the
  // partition type.
  EXPECT_EQ(valuesOf(reordered.last<Partition>()), (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(reorder.outputs[0].type, ObjectType::PARTITION);
}

// Two copies of a triangle with a tail, on vertices 1..4 and 5..8, and a
// vertex without lines: each part is cut and ordered as on its own.
TEST_F(HierarchyHandlers, NetworksOfSeveralParts) {
  ObjectSource& network =
      source(edgeNetwork(9, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {5, 6}, {6, 7}, {7, 5}, {7, 8}}).release());
  auto& clustering = addHandler<ZarnLinkClusteringTrivial>();
  join(network, clustering);
  auto& tree = addHandler<ZarnHierarchyToTree>();
  join(clustering, tree, 0, 0);
  auto& cut = addHandler<GenerateDissimPartition>();
  join(tree, cut, 0, 0);
  join(clustering, cut, 1, 1);
  join(source(new SimpleDouble(1.5)), cut, 0, 2);
  auto& order = addHandler<ZarnReorderHierarchy>();
  join(tree, order);
  Probe& partition = probe(cut, 0);
  Probe& leafOrder = probe(order);

  EXPECT_EQ(run(), kRunStart + "Generating dissimilarity partition...\n" + kCompleted);
  // Below the join each part is one cluster; the first part's leaves come first.
  EXPECT_EQ(valuesOf(partition.last<Partition>()), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2}));
  const std::vector<int> positions = valuesOf(leafOrder.last<Permutation>());
  // Each edge of the first copy sits in positions 1..4, and its counterpart in the second copy
  // lies exactly four places later.
  for (int line = 0; line < 4; ++line) {
    EXPECT_LE(positions[static_cast<size_t>(line)], 4);
    EXPECT_EQ(positions[static_cast<size_t>(line) + 4], positions[static_cast<size_t>(line)] + 4);
  }
}

TEST_F(HierarchyHandlers, InputsThatDoNotFitAreReportedFailures) {
  // Builds a fresh tree on each call, because each source takes ownership of its object. Three
  // leaves mean two merges, so three dissimilarities fail.
  auto tree3 = [] { return new HierarchyTree(*linkHierarchy(3, {4, 4, 5, 5, 0})); };
  auto& cut = addHandler<GenerateDissimPartition>();
  join(source(tree3()), cut, 0, 0);
  join(source(vectorOf<VectorDouble>(std::vector<double>{0.1, 0.2, 0.3}).release()), cut, 0, 1);
  join(source(new SimpleDouble(0.5)), cut, 0, 2);
  EXPECT_EQ(run(), kRunStart +
                       "Execution error (handler 6): The hierarchy tree has 3 leaves and the dissimilarity "
                       "vector 3 entries; a cut needs one entry per merge (leaves - 1)!\n" +
                       kFailed);
  // A failed run leaves the output empty.
  EXPECT_EQ(cut.outputs[0].data, nullptr);

  RecordingManager second;
  auto* density = new ZarnPartitionDensityMetric(&second, nullptr, 0, 0);
  second.registerHandler(density);
  // A four-edge network against a three-leaf tree must fail. Each ObjectSource below takes
  // ownership of its feed.
  ZarnObject* feeds[] = {tree3(), vectorOf<VectorDouble>(std::vector<double>{0.1, 0.2}).release(),
                         edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}).release()};
  for (int i = 0; i < 3; ++i) {
    auto* feed = new ObjectSource(&second, std::unique_ptr<ZarnObject>(feeds[i]));
    second.registerHandler(feed);
    // Feed i goes to input i of the density handler.
    second.connect(std::make_unique<Stream>(&second), feed, density, 0, i);
  }
  second.postEvent(EVENT_RUN);
  second.runTicks();
  EXPECT_EQ(second.logged, kRunStart +
                               "Execution error (handler 27): The network has 4 edges but the hierarchy tree "
                               "only 3 leaves.!\n" +
                               kFailed);
}

TEST_F(HierarchyHandlers, ReorderPermutesEveryVectorType) {
  // Result entry k takes input entry order[k], so {7, 8, 9} becomes {9, 7, 8}. The same rule turns
  // the permutation {2, 3, 1} into {1, 2, 3}, and true, false, false into 0, 1, 0.
  auto& order = source(vectorOf<Permutation>(std::vector<int>{3, 1, 2}).release());
  struct Row {
    ZarnObject* structure;
    std::vector<std::wstring> expected;
  } rows[] = {
      {vectorOf<Partition>(std::vector<int>{7, 8, 9}).release(), {L"9", L"7", L"8"}},
      {vectorOf<VectorInt>(std::vector<int>{7, 8, 9}).release(), {L"9", L"7", L"8"}},
      {vectorOf<Permutation>(std::vector<int>{2, 3, 1}).release(), {L"1", L"2", L"3"}},
      {vectorOf<VectorDouble>(std::vector<double>{0.5, 1.5, 2.5}).release(),
       {L"2.5000000000000000", L"0.5000000000000000", L"1.5000000000000000"}},
      {vectorOf<VectorFloat>(std::vector<float>{0.5f, 1.5f, 2.5f}).release(),
       {L"2.50000000", L"0.50000000", L"1.50000000"}},
      {vectorOf<VectorBool>(std::vector<bool>{true, false, false}).release(), {L"0", L"1", L"0"}},
      {vectorOf<VectorString>(std::vector<std::wstring>{L"a", L"b", L"c"}).release(), {L"c", L"a", L"b"}},
  };
  std::vector<Probe*> probes;
  for (const Row& row : rows) {
    auto& reorder = addHandler<ZarnReorder>();
    join(source(row.structure), reorder, 0, 0);
    join(order, reorder, 0, 1);
    // The output type is set when the stream is connected, before any run.
    EXPECT_EQ(reorder.outputs[0].type, row.structure->getType());
    probes.push_back(&probe(reorder));
  }
  EXPECT_EQ(run(), kRunStart + kCompleted);
  for (size_t i = 0; i < probes.size(); ++i) {
    SCOPED_TRACE(i);
    // All results are read through npVectorBase; doubles print 16 decimals and floats 8.
    const auto& result = dynamic_cast<const npVectorBase&>(*probes[i]->received.back());
    std::vector<std::wstring> texts;
    for (int k = 1; k <= result.size(); ++k) texts.push_back(result.elementToString(k));
    EXPECT_EQ(texts, rows[i].expected);
  }
}

TEST(ZarnReorderFailures, SizeTypeAndRange) {
  struct Row {
    const char* name;
    ZarnObject* structure;
    std::vector<int> order;
    std::string error;
  } rows[] = {
      {"size mismatch",
       vectorOf<VectorInt>(std::vector<int>{1, 2}).release(),
       {1, 2, 3},
       "Input structure and permutation size mismatch!"},
      {"unsupported type", edgeNetwork(3, {{1, 2}}).release(), {1, 2, 3}, "Unsupported type."},
      {"entry outside the structure",
       vectorOf<VectorInt>(std::vector<int>{1, 2, 3}).release(),
       {1, 4, 2},
       "npVector::operator[]: index out of bounds. Permutation element 2 is 4, outside 1..3."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingManager plan;
    auto* reorder = new ZarnReorder(&plan, nullptr, 0, 0);
    plan.registerHandler(reorder);
    ZarnObject* feeds[] = {row.structure, vectorOf<Permutation>(row.order).release()};
    for (int i = 0; i < 2; ++i) {
      auto* feed = new ObjectSource(&plan, std::unique_ptr<ZarnObject>(feeds[i]));
      plan.registerHandler(feed);
      plan.connect(std::make_unique<Stream>(&plan), feed, reorder, 0, i);
    }
    plan.postEvent(EVENT_RUN);
    plan.runTicks();
    EXPECT_EQ(plan.logged, kRunStart + "Execution error (handler 34): " + row.error + "!\n" + kFailed);
  }
}

TEST_F(HierarchyHandlers, ReorderPinsFollowTheirStreams) {
  auto& reorder = addHandler<ZarnReorder>();
  // Input 0 accepts vector structures but not networks or style vectors; input 1 accepts a
  // network.
  EXPECT_TRUE(reorder.acceptsInputType(ObjectType::VECTORSTRING, 0));
  EXPECT_FALSE(reorder.acceptsInputType(ObjectType::NETWORK, 0));
  EXPECT_FALSE(reorder.acceptsInputType(ObjectType::VECTORSTYLE, 0));
  EXPECT_TRUE(reorder.acceptsInputType(ObjectType::NETWORK, 1));

  Stream* in = join(source(vectorOf<VectorDouble>(std::vector<double>{1.0}).release()), reorder);
  // Pin text is name|type|number; disconnecting returns both pins to "?" and 0. Joining the output
  // to a colour handler fixes both pins to the partition type.
  EXPECT_EQ(pinTexts(reorder.inputs)[0], L"Input structure|vecdbl|3");
  EXPECT_EQ(pinTexts(reorder.outputs)[0], L"Reordered structure|vecdbl|3");
  plan.disconnect(in);
  EXPECT_EQ(pinTexts(reorder.inputs)[0], L"Input structure|?|0");
  EXPECT_EQ(pinTexts(reorder.outputs)[0], L"Reordered structure|?|0");

  auto& colours = addHandler<ZarnPartitionToColorVec>();
  join(reorder, colours);
  EXPECT_EQ(pinTexts(reorder.inputs)[0], L"Input structure|par|2");
  EXPECT_EQ(pinTexts(reorder.outputs)[0], L"Reordered structure|par|2");
}

TEST_F(HierarchyHandlers, ColoursAndSelections) {
  auto& colours = addHandler<ZarnPartitionToColorVec>();
  // Cluster 0 must get colour 0, equal clusters equal colours and different clusters different
  // colours, all within 24 bits.
  join(source(vectorOf<Partition>(std::vector<int>{0, 5, 5, 123456}).release()), colours);
  auto& select = addHandler<SelectClustersFromPartition>();
  join(source(vectorOf<Partition>(std::vector<int>{1, 2, 3}).release()), select, 0, 0);
  // An empty selection list zeros every entry.
  join(source(new VectorInt(0)), select, 0, 1);
  Probe& colourVector = probe(colours);
  Probe& selection = probe(select);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  const std::vector<int> c = valuesOf(colourVector.last<VectorInt>());
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], c[2]);
  EXPECT_NE(c[1], c[3]);
  for (int colour : c) EXPECT_LE(colour, 0xFFFFFF);
  EXPECT_EQ(valuesOf(selection.last<Partition>()), (std::vector<int>{0, 0, 0}));
}
