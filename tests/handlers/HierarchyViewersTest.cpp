/*
 * Runs the hierarchy viewers headless inside a full analysis plan: a plan built in code is written
 * to a file, read back and run. The tests then inspect handler outputs, the recorded pictures and
 * the selection panel. They cover the stored settings, what each viewer receives, errors from bad
 * display settings, picking nodes, relayout after a pick, and a threshold chosen on the dendrogram
 * driving a slider. Each test rereads the plan file, so handlers start from the stored parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestNetworks.h"
#include "framework/HeadlessDendrogram.h"
#include "framework/HeadlessHierarchy.h"
#include "framework/HeadlessHierarchySelection.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/hierarchy/ZarnHierarchyView.h"
#include "handlers/hierarchy/ZarnTreeView.h"
#include "handlers/hierarchy/engine/boxRepresentation.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TreeNode.h"
#include "plan/AnalysisPlan.h"
#include "plan/StateEvent.h"
#include "tests/TempDir.h"
#include "tests/support/PlanHandler.h"

namespace {
// Collects log messages as narrow text, so tests can search them for the completion or error line.
class LoggingPlan : public AnalysisPlan {
 public:
  LoggingPlan() : AnalysisPlan(handlerRegistry()) {}
  void log(const std::wstring& message) override { logged += toNarrow(message); }
  // Posts a run, then ticks until the plan is idle. The 50-tick cap means a plan that never
  // settles ends the loop, and the later checks fail instead of hanging.
  void runToEnd() {
    postEvent(EVENT_RUN);
    for (int tick = 0; tick < 50 && !isIdle(); ++tick) postEvent(EVENT_TICK);
  }
  std::string logged;
};

// Each raw object in values is wrapped in a unique_ptr, so callers pass freshly allocated objects.
// The plan receives the released handler, and the returned reference lives as long as the plan.
ZarnHandler& add(AnalysisPlan& plan, int type, std::vector<std::pair<std::wstring, ZarnObject*>> values = {}) {
  auto context = std::make_unique<HandlerContext>();
  for (const auto& [key, object] : values) context->setParameter(key, std::unique_ptr<ZarnObject>(object));
  auto handler = handlerRegistry().createHandler(&plan, std::move(context), type, 10, 20);
  ZarnHandler& result = *handler;
  plan.registerHandler(handler.release());
  return result;
}

// Connects output pin out of from to input pin in of to, through a new stream.
void join(AnalysisPlan& plan, ZarnHandler& from, int out, ZarnHandler& to, int in) {
  plan.connect(std::make_unique<Stream>(&plan), &from, &to, out, in);
}

const std::string kNetwork = std::string(ZARNEX_TEST_DATA) + "/networkx_undirected.net";

// Loader -> link clustering -> hierarchy to tree -> dendrogram, and
// hierarchy to tree node -> complex view with a threshold slider and node 1 picked.
void writeViewerPlan(const std::string& file) {
  LoggingPlan plan;
  ZarnHandler& loader =
      add(plan, HT_STRUCTURE_LOADER, {{L"PATH", new SimpleString(toWide(kNetwork))}, {L"TYPE", new SimpleObjectType(1)}});
  ZarnHandler& clustering = add(plan, HT_LINK_CLUSTERING_TRIVIAL);
  ZarnHandler& tree = add(plan, HT_HIERARCHY_TO_TREE);
  ZarnHandler& dendrogram = add(plan, HT_TREE_VIEW);
  ZarnHandler& treeNode = add(plan, HT_HIERARCHY_TO_TREE_NODE);
  ZarnHandler& slider = add(plan, HT_DOUBLE_SLIDER_PARAMETER,
                            {{L"MIN", new SimpleDouble(0.0)},
                             {L"MAX", new SimpleDouble(1.0)},
                             {L"DEFAULT", new SimpleDouble(0.0)},
                             {L"STEPS", new SimpleInt(100)},
                             {L"VALUE", new SimpleDouble(0.0)}});
  // SEL_NODE holds the node id plus one, so 1 selects node id 0. The slider is joined below to
  // this view's input 2.
  ZarnHandler& boxes = add(plan, HT_HIERARCHY_VIEW,
                           {{L"DISP_TYPE", new SimpleInt(0)}, {L"DISP_DEPTH", new SimpleInt(5)},
                            {L"SEL_NODE", new SimpleInt(1)}});
  join(plan, loader, 0, clustering, 0);
  join(plan, clustering, 0, tree, 0);
  join(plan, tree, 0, dendrogram, 0);
  // Output 1 of the clustering carries the dissimilarities, which the dendrogram and the tree-node
  // handler both read.
  join(plan, clustering, 1, dendrogram, 1);
  join(plan, clustering, 0, treeNode, 0);
  join(plan, clustering, 1, treeNode, 1);
  join(plan, treeNode, 0, boxes, 0);
  join(plan, slider, 0, boxes, 2);
  ZarnHandler& network = add(plan, HT_NETWORK_EDITOR);
  join(plan, loader, 0, network, 0);
  plan.writePlan(toWide(file));
}

}  // namespace

TEST(HierarchyViewers, PlanFileWithEveryViewerRunsHeadless) {
  TempDir dir;
  const std::string file = dir.path("viewers.xap");
  writeViewerPlan(file);

  LoggingPlan plan;
  plan.readPlan(toWide(file));
  // In the reread plan these indexes are used below: 2 clustering, 3 tree, 4 dendrogram, 5 tree
  // node, 6 slider and 7 hierarchy view.
  ASSERT_EQ(plan.handlers().size(), 8u) << "both hierarchy viewers and the network viewer";
  auto& boxes = handler<ZarnHierarchyView>(plan, 7);
  EXPECT_EQ(boxes.displayType(), 0);
  EXPECT_EQ(boxes.displayDepth(), 5);
  // The stored SEL_NODE of 1 reads back as id 0.
  EXPECT_EQ(boxes.selectedId(), 0);
  plan.runToEnd();
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;

  // The dendrogram got the tree and the dissimilarities, nothing else.
  const auto& shown = dynamic_cast<HeadlessDendrogram&>(handler<ZarnTreeView>(plan, 4).dendrogram()).shown;
  // Compared by pointer: the dendrogram holds the very objects the upstream outputs hold. Its
  // label and threshold inputs are unconnected, so both stay null.
  EXPECT_EQ(shown.tree, plan.handlers().at(3)->outputs[0].data.get());
  EXPECT_EQ(shown.dissimilarities, plan.handlers().at(2)->outputs[1].data.get());
  EXPECT_EQ(shown.labels, nullptr);
  EXPECT_EQ(shown.threshold, nullptr);

  // "clu" marks the leaves of node 1 (leaf 1); "par" is the cut at the threshold.
  auto* root = dynamic_cast<TreeNode*>(plan.handlers().at(5)->outputs[0].data.get());
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->leafCount, 3);
  // Output 0 marks the leaves of node id 0, here leaf 1 alone, giving {1, 0, 0} over the three
  // leaves.
  EXPECT_EQ(valuesOf(dynamic_cast<const Partition&>(*boxes.outputs[0].data)), (std::vector<int>{1, 0, 0}));
  std::unique_ptr<Partition> cut(root->partitionAtHeight(0.0));
  // Output 1 must match the tree's own cut at the slider's value of 0.0.
  EXPECT_EQ(valuesOf(dynamic_cast<const Partition&>(*boxes.outputs[1].data)), valuesOf(*cut));
  const auto& picture = dynamic_cast<HeadlessHierarchy&>(boxes.picture());
  EXPECT_EQ(picture.tree, root);
  EXPECT_EQ(picture.selectedNode, TreeNode::find(root, 0));
  // DISP_TYPE 0 selects the box layout, laid out from the whole tree.
  ASSERT_NE(dynamic_cast<boxRepresentation*>(picture.representation), nullptr);
  EXPECT_EQ(picture.representation->layoutRoot, root);
}

// Bad display settings end the run by error.
TEST(HierarchyViewers, BadSettingsAreReportedFailures) {
  // Display type 2 and depth 0 are outside the accepted ranges. The depth message matches the one
  // boxRepresentation's constructor throws.
  struct Row {
    int displayType;
    int displayDepth;
    const char* message;
  } rows[] = {
      {2, 5, "Unspecified display type."},
      {0, 0, "The display depth must be at least 1."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    TempDir dir;
    const std::string file = dir.path("viewers.xap");
    writeViewerPlan(file);
    LoggingPlan plan;
    plan.readPlan(toWide(file));
    ZarnHandler& boxes = *plan.handlers().at(7);
    boxes.context()->setParameter(L"DISP_TYPE", std::make_unique<SimpleInt>(row.displayType));
    boxes.context()->setParameter(L"DISP_DEPTH", std::make_unique<SimpleInt>(row.displayDepth));
    // Changed parameters reach the handler only through applyContext. The run must then log the
    // specific message and the error termination.
    boxes.applyContext();
    plan.runToEnd();
    EXPECT_NE(plan.logged.find(row.message), std::string::npos) << plan.logged;
    EXPECT_NE(plan.logged.find("Analysis terminated by error"), std::string::npos);
  }
}

namespace {
// The middle of the first box that stands for a node matching `wanted`.
template <typename Wanted>
std::pair<float, float> boxCentre(const baseRepresentation& representation, Wanted wanted) {
  // Returns the first match in box order. After a failure, the point (-1, -1) lies outside every
  // box, so later picks miss instead of crashing.
  for (const LayoutBox& box : representation.boxes)
    if (wanted(*box.node)) return {box.x + box.width / 2, box.y + box.height / 2};
  ADD_FAILURE() << "no such box";
  return {-1.0f, -1.0f};
}
}  // namespace

// A pick highlights the node, fills the selection panel, stores SEL_NODE and
// makes the outputs obsolete; a press outside every box only clears the
// highlight; a double click lays out the picked subtree or the whole tree.
TEST(HierarchyViewers, PickingANodeSelectsItsLeaves) {
  TempDir dir;
  const std::string file = dir.path("viewers.xap");
  writeViewerPlan(file);
  LoggingPlan plan;
  plan.readPlan(toWide(file));
  auto& boxes = handler<ZarnHierarchyView>(plan, 7);
  // Nothing has been laid out yet, so any pick misses.
  EXPECT_EQ(boxes.pick(0.5f, 0.5f), nullptr);  // nothing shown yet
  plan.runToEnd();
  const auto& picture = dynamic_cast<HeadlessHierarchy&>(boxes.picture());
  const auto& panel = dynamic_cast<HeadlessHierarchySelection&>(boxes.selectionPanel());
  TreeNode* root = picture.tree;
  ASSERT_NE(root, nullptr);

  // Excluding the root makes the pick land on a smaller inner box rather than the root's.
  auto innerChild = [root](const TreeNode& n) { return !n.isLeaf && &n != root; };
  auto leaf = [](const TreeNode& n) { return n.isLeaf; };
  struct Row {
    const char* name;
    std::pair<float, float> at;
    bool hits;
    const wchar_t* statisticsStart;
  } rows[] = {
      {"inner node", boxCentre(*picture.representation, innerChild), true, L"Dissimilarity: "},
      {"leaf", boxCentre(*picture.representation, leaf), true, L"Depth: "},
      {"between the legend boxes", {0.5f, 0.05f}, false, nullptr},
  };
  int selectedBefore = boxes.selectedId();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared first, so each row sees only what its own pick marked obsolete.
    boxes.outputs[0].obsolete = boxes.outputs[1].obsolete = false;
    TreeNode* node = boxes.pick(row.at.first, row.at.second);
    EXPECT_EQ(picture.selectedNode, node);
    if (!row.hits) {
      EXPECT_EQ(node, nullptr);
      EXPECT_EQ(boxes.selectedId(), selectedBefore);
      EXPECT_FALSE(boxes.outputs[0].obsolete);
      continue;
    }
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(boxes.selectedId(), node->id);
    // SEL_NODE and the bracketed heading both show the id plus one.
    EXPECT_EQ(boxes.context()->parameter<SimpleInt>(L"SEL_NODE")->value, node->id + 1);
    EXPECT_EQ(panel.shown.nodeText, L"(" + std::to_wstring(node->id + 1) + L")");
    // Inner nodes' statistics begin with "Dissimilarity: " and leaves' with "Depth: "; rfind at
    // position 0 tests that prefix.
    EXPECT_EQ(panel.shown.statistics.rfind(row.statisticsStart, 0), 0u);
    EXPECT_EQ(panel.shown.rows.size(), TreeNode::leafIds(node).size());
    EXPECT_TRUE(boxes.outputs[0].obsolete && boxes.outputs[1].obsolete);
    selectedBefore = node->id;
  }

  // Picking an inner node and relaying out makes it the layout root. A miss clears the pick, and
  // relayout then returns to the whole tree.
  boxes.pick(boxCentre(*picture.representation, innerChild).first,
             boxCentre(*picture.representation, innerChild).second);
  TreeNode* picked = picture.selectedNode;
  boxes.relayout();
  EXPECT_EQ(picture.representation->layoutRoot, picked);
  boxes.pick(0.5f, 0.05f);  // between the legend boxes: nothing picked
  boxes.relayout();
  EXPECT_EQ(picture.representation->layoutRoot, root);

  // The next run publishes the picked node's leaves; the saved plan keeps it.
  plan.runToEnd();
  const auto& clu = dynamic_cast<const Partition&>(*boxes.outputs[0].data);
  int marked = 0;
  // Partitions are indexed from 1 and mark leaves with 1, so the sum counts the picked node's
  // leaves.
  for (int i = 1; i <= clu.size(); ++i) marked += clu[i];
  EXPECT_EQ(marked, static_cast<int>(TreeNode::leafIds(picked).size()));
  plan.writePlan(toWide(dir.path("picked.xap")));
  LoggingPlan reread;
  reread.readPlan(toWide(dir.path("picked.xap")));
  EXPECT_EQ(handler<ZarnHierarchyView>(reread, 7).selectedId(), picked->id);
}

// A threshold picked on the dendrogram's side curve moves the slider that
// feeds it; the next run draws the line there.
TEST(HierarchyViewers, ThresholdPickedOnTheCurveMovesTheSlider) {
  TempDir dir;
  const std::string file = dir.path("viewers.xap");
  writeViewerPlan(file);
  LoggingPlan plan;
  plan.readPlan(toWide(file));
  auto& dendrogram = handler<ZarnTreeView>(plan, 4);
  // Pin 5 is the dendrogram's threshold input. With no slider joined there, setThreshold reports
  // false.
  EXPECT_FALSE(dendrogram.setThreshold(0.5));  // no slider on its threshold pin
  ZarnHandler& slider = *plan.handlers().at(6);
  join(plan, slider, 0, dendrogram, 5);
  plan.runToEnd();
  // Values are clamped to the slider's MIN 0 and MAX 1: 1.7 becomes 1.0, -0.2 becomes 0.0, and
  // 0.4321 passes unchanged.
  struct Row {
    double picked;
    double value;
  } rows[] = {{0.4321, 0.4321}, {1.7, 1.0}, {-0.2, 0.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.picked);
    EXPECT_TRUE(dendrogram.setThreshold(row.picked));
    EXPECT_DOUBLE_EQ(slider.context()->parameter<SimpleDouble>(L"VALUE")->value, row.value);
    // An obsolete slider output makes the next run redraw the dendrogram with the new threshold.
    EXPECT_TRUE(slider.outputs[0].obsolete);
    plan.runToEnd();
    const auto& shown = dynamic_cast<HeadlessDendrogram&>(dendrogram.dendrogram()).shown;
    ASSERT_NE(shown.threshold, nullptr);
    EXPECT_DOUBLE_EQ(shown.threshold->value, row.value);
  }
}
