/*
 * These tests drive ZarnNetworkEditor in a plan with a headless view, whose fields record what the
 * editor shows. A network joins editor input 0. Vectors join pins 1 to 4, which give node colours,
 * link colours, link visibility and link highlight. The tests cover length checks against nodes or
 * edges, removal of data when its stream is disconnected, replaced data that appears only at the
 * next run, edits that mark other consumers stale, and selection partitions on outputs 0 and 1.
 */
#include <gtest/gtest.h>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/HeadlessNetworkEdit.h"
#include "handlers/view/ZarnNetworkEditor.h"

namespace {
// The fixture shows that a member initializer adds the editor before any source, which is why the
// editor has the lower id.
class NetworkEditor : public PlanTest {
 protected:
  // A triangle plus one arc: 3 nodes, 3 edges.
  ObjectSource& network() {
    // The source takes the released network; its four lines make link partitions size 4.
    return source(
        makeNetwork(3, {{1, 2, E, 0, 1}, {2, 3, E, 0, 1}, {3, 1, E, 0, 1}, {1, 3, A, 0, 1}}).release());
  }
  // A reference dynamic_cast throws std::bad_cast if the view is not the headless one.
  HeadlessNetworkEdit& view() { return dynamic_cast<HeadlessNetworkEdit&>(editor.view()); }

  ZarnNetworkEditor& editor = addHandler<ZarnNetworkEditor>();
};

// The editor steps before its sources (a lower id): it waits a step for their data.
TEST_F(NetworkEditor, ShowsTheNetworkAndEveryConnectedVector) {
  ObjectSource& net = network();
  join(net, editor);
  join(source(vectorOf<VectorInt>(std::vector<int>{1, 2, 3}).release()), editor, 0, 1);
  join(source(vectorOf<VectorInt>(std::vector<int>{4, 5, 6}).release()), editor, 0, 2);
  join(source(vectorOf<Partition>(std::vector<int>{1, 0, 1}).release()), editor, 0, 3);
  join(source(vectorOf<Partition>(std::vector<int>{0, 1, 0}).release()), editor, 0, 4);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_TRUE(view().viewCreated);
  EXPECT_EQ(view().network, net.outputs[0].data.get());
  ASSERT_NE(view().nodeColours, nullptr);
  // Vectors are read from 1: the third node takes the vector's third value, 3.
  EXPECT_EQ((*view().nodeColours)[3], 3);
  ASSERT_NE(view().edgeColours, nullptr);
  // Edge 1 takes the first value of {4, 5, 6}; edge 2 takes 0 from {1, 0, 1} and 1 from {0, 1, 0}.
  EXPECT_EQ((*view().edgeColours)[1], 4);
  ASSERT_NE(view().edgeVisibility, nullptr);
  EXPECT_EQ((*view().edgeVisibility)[2], 0);
  ASSERT_NE(view().edgeHighlight, nullptr);
  EXPECT_EQ((*view().edgeHighlight)[2], 1);
}

TEST_F(NetworkEditor, VectorsShorterThanTheNetworkAreReportedFailures) {
  struct Row {
    int pin;
    ZarnObject* vector;
    std::string error;
  } rows[] = {
      {1, vectorOf<VectorInt>(std::vector<int>{1, 2}).release(),
       "\"Node color vector\" has 2 elements for 3 nodes"},
      {2, vectorOf<VectorInt>(std::vector<int>{1}).release(),
       "\"Link color vector\" has 1 elements for 3 edges"},
      {3, vectorOf<Partition>(std::vector<int>{}).release(),
       "\"Link visibility\" has 0 elements for 3 edges"},
      {4, vectorOf<Partition>(std::vector<int>{1, 1}).release(),
       "\"Link highlight\" has 2 elements for 3 edges"},
  };
  // Each row builds its own plan, so one failure does not carry into the next. The network has 3
  // nodes and 3 edges; pin 1 is checked against nodes, pins 2 to 4 against edges.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    RecordingManager plan;
    auto* shown = new ZarnNetworkEditor(&plan, nullptr, 0, 0);
    plan.registerHandler(shown);
    auto* net = new ObjectSource(&plan, makeNetwork(3, {{1, 2, E, 0, 1}, {2, 3, E, 0, 1}, {3, 1, E, 0, 1}}));
    auto* vector = new ObjectSource(&plan, std::unique_ptr<ZarnObject>(row.vector));
    plan.registerHandler(net);
    plan.registerHandler(vector);
    plan.connect(std::make_unique<Stream>(&plan), net, shown, 0, 0);
    plan.connect(std::make_unique<Stream>(&plan), vector, shown, 0, row.pin);
    EXPECT_EQ(plan.run(), kRunStart + "Execution error (handler 15): " + row.error + "!\n" + kFailed);
    auto& headless = dynamic_cast<HeadlessNetworkEdit&>(shown->view());
    // A failed run leaves all four vector fields of the view null, not only the one that failed.
    EXPECT_EQ(headless.nodeColours, nullptr);
    EXPECT_EQ(headless.edgeColours, nullptr);
    EXPECT_EQ(headless.edgeVisibility, nullptr);
    EXPECT_EQ(headless.edgeHighlight, nullptr);
  }
}

// Each disconnect takes back only its own stream's data; the network goes last through the
// editor's first input stream.
TEST_F(NetworkEditor, DisconnectingTakesBackWhatAnInputShowed) {
  join(network(), editor);
  Stream* colours = join(source(vectorOf<VectorInt>(std::vector<int>{1, 2, 3}).release()), editor, 0, 1);
  Stream* visibility = join(source(vectorOf<Partition>(std::vector<int>{0, 0, 1}).release()), editor, 0, 3);
  Stream* highlight = join(source(vectorOf<Partition>(std::vector<int>{1, 0, 0}).release()), editor, 0, 4);
  run();
  plan.disconnect(visibility);
  EXPECT_EQ(view().edgeVisibility, nullptr);
  EXPECT_NE(view().edgeHighlight, nullptr);
  plan.disconnect(highlight);
  EXPECT_EQ(view().edgeHighlight, nullptr);
  EXPECT_NE(view().nodeColours, nullptr);
  plan.disconnect(colours);
  EXPECT_EQ(view().nodeColours, nullptr);
  EXPECT_NE(view().network, nullptr);
  plan.disconnect(editor.inputs[0].streams.front());
  EXPECT_EQ(view().network, nullptr);
}

TEST_F(NetworkEditor, NewInputDataIsShownAtTheNextRun) {
  ObjectSource& net = network();
  join(net, editor);
  ObjectSource& colours = source(vectorOf<VectorInt>(std::vector<int>{1, 2, 3}).release());
  join(colours, editor, 0, 1);
  run();
  // A replaced vector is taken from the view at once and shown again only after a run.
  colours.replace(vectorOf<VectorInt>(std::vector<int>{7, 8, 9}));
  EXPECT_EQ(view().nodeColours, nullptr);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ((*view().nodeColours)[1], 7);
  // The new network has 4 nodes, so the 3-element colour vector no longer fits.
  net.replace(makeNetwork(4, {}));
  EXPECT_EQ(view().network, nullptr);
  EXPECT_EQ(run(), kRunStart +
                       "Execution error (handler 15): \"Node color vector\" has 3 elements for 4 nodes!\n" +
                       kFailed)
      << "a vector that fitted the old network is checked against the new one";
}

TEST_F(NetworkEditor, AnEditReachesTheOtherConsumersButNotTheProducer) {
  ObjectSource& net = network();
  join(net, editor);
  Probe& saver = probe(net);
  run();
  ASSERT_FALSE(saver.stale());
  // An edit in the view makes the probe on the source's output stale without marking the source's
  // output obsolete.
  view().networkEdited();
  EXPECT_TRUE(saver.stale());
  EXPECT_FALSE(net.outputs[0].obsolete) << "the producer keeps the edited network";
  EXPECT_NE(view().network, nullptr) << "the editor keeps showing it";
}

// The view's partitions of its selection leave by the outputs "Node
// selection" and "Link selection"; a run gives empty ones until then.
TEST_F(NetworkEditor, PartitionsOfTheSelectionReachTheOutputs) {
  ObjectSource& net = network();
  join(net, editor);
  Probe& nodes = probe(editor, 0);
  Probe& links = probe(editor, 1);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  // Before any selection the node partition has 3 entries, all in cluster 0.
  ASSERT_EQ(nodes.last<Partition>().size(), 3);
  EXPECT_EQ(nodes.last<Partition>()[1], 0);
  ASSERT_EQ(links.last<Partition>().size(), 4) << "every line, arcs too";

  auto selected = std::make_unique<Partition>(3);
  (*selected)[2] = 1;
  view().selectionPartitionMade(SelectionPartition::NODES, std::move(selected));
  // Only the consumer of the node output is stale; the link output is untouched.
  EXPECT_TRUE(nodes.stale()) << "the consumer is told";
  EXPECT_FALSE(links.stale());
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(nodes.last<Partition>()[2], 1) << "the run keeps the view's partition";
  // Two receipts, one per run.
  EXPECT_EQ(nodes.received.size(), 2u);
}
}  // namespace
