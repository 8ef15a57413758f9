// The network viewer's selection at work in the window: the "Selection
// properties" page, the SVG export, partitions from the selection and the
// projection onto a helper plane.
#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/manager.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GLCanvasIntermediatePanel.h"
#include "app/NetworkViewCanvas.h"
#include "app/NetworkViewCommands.h"
#include "app/PropertyM3DVector3f.h"
#include "app/SelectionPropertiesPage.h"
#include "app/WxNetworkEdit.h"
#include "handlers/structure/ZarnStructureSaver.h"
#include "handlers/view/ZarnNetworkEditor.h"
#include "io/XPathQuery.h"
#include "io/XmlDocument.h"
#include "model/Network.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "plan/ContextRegistry.h"
#include "tests/TempDir.h"
#include "tests/app/ViewOnlyWidgetFactory.h"
#include "tests/handlers/PlanHarness.h"
#include "view/NetworkEdits.h"
#include "view/NetworkScene.h"

namespace {

// Message boxes recorded instead of shown.
class RecordedMessages : public wxModalDialogHook {
 public:
  // The hook covers every modal dialog while the object lives. Returning wxID_OK from Enter makes
  // wx skip showing the dialog and report OK, so a test never blocks; only message boxes have
  // their text recorded.
  RecordedMessages() { Register(); }
  ~RecordedMessages() override { Unregister(); }
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) messages.push_back(box->GetMessage());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// Nodes 1 (0, 0, 0), 2 (2, 0, 0), 3 (0, 4, 0); edges 1-2 and 2-3, arc 3-1.
std::unique_ptr<Network> threeNodes() {
  // Vectors are indexed from 1. Lines are added in order, so the edges are 1-2 and then 2-3, and
  // the single arc is 3-1.
  auto network = std::make_unique<Network>(3);
  network->x = std::make_unique<VectorFloat>(3);
  network->y = std::make_unique<VectorFloat>(3);
  network->z = std::make_unique<VectorFloat>(3);
  (*network->x)[2] = 2.0f;
  (*network->y)[3] = 4.0f;
  network->labels = std::make_unique<StringPool>(4);
  for (int v = 1; v <= 3; ++v) network->labels->assign(v, "node " + std::to_string(v));
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(2, 3, LINE_EDGE, 0, 1.0);
  network->addLine(3, 1, LINE_ARC, 0, 1.0);
  return network;
}

// A viewer of threeNodes in a frame next to a properties pane, with a saver
// of its "Node selection" and a consumer of the network, run once.
class NetworkViewEditingTest : public ::testing::Test {
 protected:
  // A property pane of width 200 sits left of the view, and the view-only factory gets the frame,
  // the context registry and that pane as its host.
  NetworkViewEditingTest() : frame(new wxFrame(nullptr, wxID_ANY, "Network view", wxPoint(0, 0), wxSize(640, 480))) {
    frame->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    pane = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 400), wxPG_SPLITTER_AUTO_CENTER);
    frame->GetSizer()->Add(pane, 0, wxEXPAND);
    ParameterWidgetFactory::install(std::make_unique<ViewOnlyWidgetFactory>(ViewHost{frame, &registry, {}, pane}));
    frame->Show();

    // Source output 0 feeds both the editor and the Probe consumer; the editor's output 0 goes to
    // a saver that writes selection.clu in the test directory.
    editor = new ZarnNetworkEditor(&plan, nullptr, 0, 0);
    plan.registerHandler(editor);
    source = new ObjectSource(&plan, threeNodes());
    plan.registerHandler(source);
    plan.connect(std::make_unique<Stream>(&plan), source, editor, 0, 0);
    auto context = std::make_unique<HandlerContext>();
    context->setParameter(L"PATH", std::make_unique<SimpleString>(toWide(dir.path("selection.clu"))));
    auto* saver = new ZarnStructureSaver(&plan, std::move(context), 0, 0);
    plan.registerHandler(saver);
    plan.connect(std::make_unique<Stream>(&plan), editor, saver, 0, 0);
    consumer = new Probe(&plan);
    plan.registerHandler(consumer);
    plan.connect(std::make_unique<Stream>(&plan), source, consumer, 0, 0);
    // run returns the plan's text, which must not mention an error.
    EXPECT_EQ(plan.run().find("error"), std::string::npos);
    panel = dynamic_cast<WxNetworkEdit&>(editor->view()).panel();
    // Yields and sleeps 5 ms up to 500 times, at least 2.5 s of sleep in all, until the canvas's
    // GL set-up succeeds.
    for (int pass = 0; pass < 500 && !canvas().ensureGL(); ++pass) {
      wxTheApp->Yield();
      wxMilliSleep(5);
    }
    EXPECT_TRUE(canvas().glReady());
  }
  // The manager goes first, so every handler is gone before the factory is removed and the frame
  // destroyed.
  ~NetworkViewEditingTest() override {
    manager.reset();
    ParameterWidgetFactory::install(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  NetworkViewCanvas& canvas() { return panel->canvas(); }
  // Edits made in the view show up in this object, which the tests read back.
  Network& network() { return *dynamic_cast<Network*>(source->outputs[0].data.get()); }
  NetworkObject& shown() { return *canvas().scene()->shown(); }
  // Selects the nodes and lines by their elements, as a pick does.
  void select(std::vector<uint32_t> nodes, std::vector<uint32_t> edges = {}, std::vector<uint32_t> arcs = {}) {
    // Indices are 0-based within each kind, so node 0 is network node 1. Each kind is replaced, so
    // an empty list clears it; makeCurrent must succeed before the uploads, and selectionChanged
    // then lets the canvas refresh the page and the pivot.
    ASSERT_TRUE(canvas().makeCurrent());
    shown().nodes().selection().apply(SELECT_REPLACE, nodes);
    shown().edges().selection().apply(SELECT_REPLACE, edges);
    shown().arcs().selection().apply(SELECT_REPLACE, arcs);
    shown().nodes().uploadSelection();
    shown().edges().uploadSelection();
    shown().arcs().uploadSelection();
    canvas().selectionChanged();
  }
  wxPropertyGridPage& page() { return canvas().selectionProperties()->page(); }
  // Categories such as nodeParams count as hidden while nothing of their kind is selected.
  bool shownOnPage(const char* name) { return !page().GetProperty(name)->HasFlag(wxPG_PROP_HIDDEN); }
  // Edits a property of the page as the user does.
  void edit(const char* name, wxVariant value) {
    page().SetPropertyValue(name, value);
    // Setting a value on the page sends no change event, so propertyChanged is called by hand to
    // apply it.
    canvas().propertyChanged(*page().GetProperty(name));
  }

  TempDir dir;
  wxFrame* frame;
  wxPropertyGridManager* pane;
  ContextRegistry registry;
  // Declared before plan, so plan can refer into it; plan must not be used after manager.reset().
  std::unique_ptr<RecordingManager> manager = std::make_unique<RecordingManager>();
  RecordingManager& plan = *manager;
  ZarnNetworkEditor* editor;
  ObjectSource* source;
  Probe* consumer;
  GLCanvasIntermediatePanel* panel;
};

TEST_F(NetworkViewEditingTest, ThePageShowsTheSelectionWhileTheViewIsActive) {
  // The page exists only while the view is active, and all three categories start hidden with
  // nothing selected.
  EXPECT_EQ(pane->GetPageByName(SelectionPropertiesPage::kTitle), wxNOT_FOUND);
  panel->activate();
  ASSERT_NE(canvas().selectionProperties(), nullptr);
  EXPECT_NE(pane->GetPageByName(SelectionPropertiesPage::kTitle), wxNOT_FOUND);
  for (const char* category : {"nodeParams", "edgeParams", "arcParams"}) EXPECT_FALSE(shownOnPage(category));

  // Nodes 1 and 2 plus the arc are selected. pos is their mean, ((0 + 2) / 2, 0, 0) = (1, 0, 0),
  // aWeight is the arc's weight 1, and with no edge selected edgeParams stays hidden.
  select({0, 1}, {}, {0});
  EXPECT_TRUE(shownOnPage("nodeParams"));
  EXPECT_FALSE(shownOnPage("edgeParams"));
  EXPECT_TRUE(shownOnPage("arcParams"));
  EXPECT_EQ(static_cast<PropertyM3DVector3f*>(page().GetProperty("pos"))->position(), glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(page().GetPropertyValueAsString("pos.x"), "1");
  EXPECT_EQ(page().GetPropertyValueAsDouble("aWeight"), 1.0);
  EXPECT_TRUE(canvas().scene()->state.pivotVisible);

  // Deactivating removes the page from the pane and clears the canvas's pointer to it.
  panel->deactivate(true);
  EXPECT_EQ(canvas().selectionProperties(), nullptr);
  EXPECT_EQ(pane->GetPageByName(SelectionPropertiesPage::kTitle), wxNOT_FOUND);
}

TEST_F(NetworkViewEditingTest, EditsOnThePageReachTheNetworkAndItsConsumers) {
  panel->activate();
  select({0, 1});
  ASSERT_FALSE(consumer->stale());
  // Moving the centre from (1, 0, 0) to (1, 1, 0) shifts each selected node by (0, 1, 0) while
  // node 3 stays put; the pivot follows to the new centre.
  page().GetProperty("pos")->SetValue(wxVariant(new PropertyPositionContainerVariantData(glm::vec3(1, 1, 0))));
  canvas().propertyChanged(*page().GetProperty("pos"));
  EXPECT_EQ(nodePosition(network(), 1), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(nodePosition(network(), 2), glm::vec3(2.0f, 1.0f, 0.0f));
  EXPECT_EQ(nodePosition(network(), 3), glm::vec3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(canvas().scene()->state.pivot, glm::vec3(1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(consumer->stale()) << "a saver downstream writes the edit";

  // The size reaches only the selected nodes 1 and 2; node 3 keeps size 1.
  edit("size", 3.0);
  EXPECT_EQ(nodeSize(network(), 2), 3.0f);
  EXPECT_EQ(nodeSize(network(), 3), 1.0f);

  // Shape layers 2 and 3 differ: the page shows -1; alone, each its own.
  select({0});
  edit("texId", 2L);
  select({1});
  edit("texId", 3L);
  select({0, 1});
  EXPECT_EQ(page().GetPropertyValueAsLong("texId"), -1);
  select({0});
  EXPECT_EQ(page().GetPropertyValueAsLong("texId"), 2);

  // Edge index 1 is the second edge added, 2-3; the first edge keeps weight 1.
  select({}, {1});
  edit("eWeight", 4.0);
  EXPECT_EQ(network().line(linesOfKind(network(), LINE_EDGE)[1]).weight, 4.0);
  EXPECT_EQ(network().line(linesOfKind(network(), LINE_EDGE)[0]).weight, 1.0);
}

// What an exported file holds.
struct ExportedSvg {
  // Elements are matched by local-name, so the SVG namespace needs no prefix in the XPath.
  explicit ExportedSvg(const std::string& path) : document(XmlDocument::parseFile(path)) {}
  size_t count(const std::string& name) const {
    return selectNodes(document, ("//*[local-name()='" + name + "']").c_str()).size();
  }
  std::vector<std::string> fills(const std::string& name) const {
    std::vector<std::string> values;
    for (xmlNode* node : selectNodes(document, ("//*[local-name()='" + name + "']").c_str())) {
      // xmlGetProp returns a copy that must be released with xmlFree; every matched element must
      // carry a fill attribute.
      xmlChar* fill = xmlGetProp(node, reinterpret_cast<const xmlChar*>("fill"));
      values.emplace_back(reinterpret_cast<const char*>(fill));
      xmlFree(fill);
    }
    return values;
  }
  XmlDocument document;
};

TEST_F(NetworkViewEditingTest, TheViewIsExportedAsValidSvgInItsColours) {
  // An integer vector with one colour value per node, fed to the editor's input 1 and applied by
  // the run below.
  auto* colours = new ObjectSource(&plan, [] {
    auto vector = std::make_unique<VectorInt>(3);
    (*vector)[1] = 0x0000ff;
    (*vector)[2] = 0x00ff00;
    (*vector)[3] = 0xff0000;
    return vector;
  }());
  plan.registerHandler(colours);
  plan.connect(std::make_unique<Stream>(&plan), colours, editor, 0, 1);
  plan.run();
  const std::string path = dir.path("view.svg");
  RecordedMessages boxes;
  ASSERT_TRUE(exportSvgShowingErrors(canvas(), path));
  EXPECT_TRUE(boxes.messages.empty());
  // xmllint must be on the PATH; with --noout, exit code 0 means the file parsed as well-formed
  // XML.
  EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
  ExportedSvg svg(path);
  ASSERT_TRUE(svg.document.parsed());
  EXPECT_EQ(svg.fills("circle"), (std::vector<std::string>{"#FF0000", "#00FF00", "#0000FF"}));
  EXPECT_EQ(svg.fills("polygon"), (std::vector<std::string>{"#7F7F7F", "#7F7F7F"})) << "the edges, not the arc";
  EXPECT_EQ(svg.count("text"), 0u) << "labels are hidden";

  // Showing labels and hiding edges, then exporting again to the same path, must give one text per
  // node and no polygons.
  canvas().command(CMD_LABELS, 1);
  canvas().command(CMD_EDGES, 0);
  ASSERT_TRUE(exportSvgShowingErrors(canvas(), path));
  EXPECT_EQ(ExportedSvg(path).count("text"), 3u);
  EXPECT_EQ(ExportedSvg(path).count("polygon"), 0u);
}

TEST_F(NetworkViewEditingTest, AFailedExportIsShownAndTheViewGoesOn) {
  RecordedMessages boxes;
  // The directory does not exist, so writing fails. The message box must name the path, the canvas
  // must still capture, and a later export to a valid path must succeed.
  const std::string path = dir.path("missing/view.svg");
  EXPECT_FALSE(exportSvgShowingErrors(canvas(), path));
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_NE(boxes.messages[0].Find(wxString(path)), wxNOT_FOUND) << boxes.messages[0];
  EXPECT_TRUE(canvas().capture().IsOk());
  EXPECT_TRUE(exportSvgShowingErrors(canvas(), dir.path("view.svg")));
}

TEST_F(NetworkViewEditingTest, MenuItemsApplyAsTheSelectionAndPlanesAllow) {
  // In every row export is allowed; a node partition needs a selected node, a link partition a
  // selected line, and projection needs a selected node and exactly one plane.
  const struct {
    const char* name;
    std::vector<uint32_t> nodes, edges;
    int planes;
    bool exportSvg, nodePartition, linkPartition, project;
  } rows[] = {
      {"nothing selected", {}, {}, 1, true, false, false, false},
      {"a node, no plane", {0}, {}, 0, true, true, false, false},
      {"a node and one plane", {0}, {}, 1, true, true, false, true},
      {"a node and two planes", {0}, {}, 2, true, true, false, false},
      {"an edge", {}, {1}, 1, true, false, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    select(row.nodes, row.edges);
    canvas().scene()->state.planes.assign(size_t(row.planes), HelperPlane{glm::mat4(1.0f), glm::vec3(0.0f)});
    EXPECT_EQ(viewMenuItemEnabled(canvas(), MENU_EXPORT_SVG), row.exportSvg);
    EXPECT_EQ(viewMenuItemEnabled(canvas(), MENU_NODE_PARTITION), row.nodePartition);
    EXPECT_EQ(viewMenuItemEnabled(canvas(), MENU_LINK_PARTITION), row.linkPartition);
    EXPECT_EQ(viewMenuItemEnabled(canvas(), MENU_PROJECT_NODES), row.project);
  }
  // The last row left one plane in place, so the only change here is that planes are hidden.
  select({0});
  canvas().command(CMD_PLANES_VISIBLE, 0);
  EXPECT_FALSE(viewMenuItemEnabled(canvas(), MENU_PROJECT_NODES)) << "planes hidden";
}

TEST_F(NetworkViewEditingTest, APartitionFromTheSelectionReachesTheSaver) {
  // Node index 1 is network node 2, so after the header the saved values must read 0 1 0; the
  // second run carries the partition to the saver.
  select({1});
  runViewMenuItem(canvas(), MENU_NODE_PARTITION);
  EXPECT_EQ(plan.run().find("error"), std::string::npos);
  std::ifstream saved(dir.path("selection.clu"));
  std::string header;
  std::getline(saved, header);
  // rfind with position 0 succeeds only if the header starts with the text.
  EXPECT_EQ(header.rfind("*Elements 3", 0), 0u) << header;
  std::vector<int> values;
  for (int value; saved >> value;) values.push_back(value);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 0}));
}

TEST_F(NetworkViewEditingTest, ProjectingMovesTheSelectedNodesOntoThePlane) {
  // Node index 2 is network node 3 at (0, 4, 0). The expected result, (1, 4, 0), changes only x;
  // node 1 stays at the origin and the consumer is marked stale.
  select({2});
  canvas().scene()->state.planes.assign(1, HelperPlane{glm::mat4(1.0f), glm::vec3(1.0f, 0.0f, 0.0f)});
  runViewMenuItem(canvas(), MENU_PROJECT_NODES);
  EXPECT_EQ(nodePosition(network(), 3), glm::vec3(1.0f, 4.0f, 0.0f));
  EXPECT_EQ(nodePosition(network(), 1), glm::vec3(0.0f));
  EXPECT_TRUE(consumer->stale());
}

}  // namespace
