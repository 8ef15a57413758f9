// The hierarchy widgets in the process, on the display of the test run: the
// dendrogram's threshold line follows its slider, the box view's shades and
// red line, picking by a click, zoom and drag, and export.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/HierarchyWidgets.h"
#include "app/PictureExport.h"
#include "app/parameterDendrogram.h"
#include "app/parameterHierarchy.h"
#include "app/parameterHierarchySelection.h"
#include "framework/HeadlessWidgetFactory.h"
#include "framework/ParameterContainer.h"
#include "framework/ParameterDendrogram.h"
#include "framework/ParameterHierarchy.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/hierarchy/ZarnHierarchyView.h"
#include "handlers/hierarchy/ZarnTreeView.h"
#include "handlers/hierarchy/engine/boxRepresentation.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "model/Hierarchy.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TreeNode.h"
#include "plan/AnalysisPlan.h"
#include "plan/StateEvent.h"
#include "tests/TempDir.h"

namespace {

// Hierarchy widgets as the window's factory makes them, in a test frame.
class WindowHierarchyFactory : public HeadlessWidgetFactory {
 public:
  // The factory holds the parent as a raw pointer, so the frame must outlive it; the fixture
  // uninstalls the factory before it destroys the frame.
  explicit WindowHierarchyFactory(wxWindow* parent) : parent_(parent) {}
  ParameterHierarchy& createHierarchy(ParameterContainer& container) const override {
    return createHierarchyWidget(container, parent_);
  }
  ParameterHierarchySelection& createHierarchySelection(ParameterContainer& container) const override {
    return createHierarchySelectionWidget(container, parent_);
  }
  ParameterDendrogram& createDendrogram(ParameterContainer& container) const override {
    return createDendrogramWidget(container, parent_);
  }

 private:
  wxWindow* parent_;
};

// A plan over the program's handler registry that gathers its log as narrow text, so a test can
// search the log for the completion message.
class ViewerPlan : public AnalysisPlan {
 public:
  ViewerPlan() : AnalysisPlan(handlerRegistry()) {}
  void log(const std::wstring& message) override { logged += toNarrow(message); }
  // Starts a run and then sends at most 100 tick events, stopping early once the plan is idle; a
  // plan still busy after 100 ticks is left running, and the caller's assertions decide.
  void runToEnd() {
    postEvent(EVENT_RUN);
    for (int tick = 0; tick < 100 && !isIdle(); ++tick) postEvent(EVENT_TICK);
  }
  // Each raw ZarnObject in values is wrapped in a unique_ptr under its key, so the context owns
  // it. The handler is created with the fixed arguments 10 and 20 and released to registerHandler.
  // The returned reference is valid only while the plan holds the handler.
  ZarnHandler& add(int type, std::vector<std::pair<std::wstring, ZarnObject*>> values = {}) {
    auto context = std::make_unique<HandlerContext>();
    for (const auto& [key, object] : values) context->setParameter(key, std::unique_ptr<ZarnObject>(object));
    auto handler = handlerRegistry().createHandler(this, std::move(context), type, 10, 20);
    ZarnHandler& result = *handler;
    registerHandler(handler.release());
    return result;
  }
  // Connects output port out of from to input port in of to, through a new stream moved into
  // connect.
  void join(ZarnHandler& from, int out, ZarnHandler& to, int in) {
    connect(std::make_unique<Stream>(this), &from, &to, out, in);
  }
  std::string logged;
};

// Converts the whole bitmap to an image on every call, so it suits a few reads; x and y must lie
// inside the bitmap.
wxColour pixelAt(const wxBitmap& bitmap, int x, int y) {
  const wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

// Colours in failure messages as rgb(r, g, b).
void PrintTo(const wxColour& colour, std::ostream* out) { *out << colour.GetAsString(wxC2S_CSS_SYNTAX); }

namespace {

// The rows of a bitmap column that hold the colour.
std::vector<int> rowsOf(const wxBitmap& bitmap, int x, const wxColour& colour) {
  // Compares only red, green and blue, and requires exact equality, so a one-pixel line in a pure
  // colour gives exactly one row, while blended pixels beside it are not counted.
  const wxImage image = bitmap.ConvertToImage();
  std::vector<int> rows;
  for (int y = 0; y < image.GetHeight(); ++y)
    if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour) rows.push_back(y);
  return rows;
}

// Each test gets a shown 420 by 640 frame with a vertical sizer and the window factory installed
// globally, so any hierarchy widget a handler creates becomes a child of this frame.
class HierarchyWidgetsTest : public ::testing::Test {
 protected:
  HierarchyWidgetsTest() : frame(new wxFrame(nullptr, wxID_ANY, "hierarchy widgets")) {
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    frame->SetClientSize(420, 640);
    frame->Show();
    ParameterWidgetFactory::install(std::make_unique<WindowHierarchyFactory>(frame));
  }
  // The global factory is removed first, and the plan is destroyed while the frame still exists;
  // the idle pass then carries out the frame's deferred deletion.
  ~HierarchyWidgetsTest() override {
    ParameterWidgetFactory::install(nullptr);
    plan.reset();
    frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Gives each panel its size in the frame and lets the window system catch up.
  void place(wxWindow* panel, int width, int height) {
    frame->GetSizer()->Add(panel, 0);
    // With proportion 0 and no expand flag, the minimum size alone gives the panel its width and
    // height in the vertical sizer.
    panel->SetMinSize(wxSize(width, height));
    frame->Layout();
    // Five rounds of idle processing and yield let pending size and paint events run before a test
    // reads pixels.
    for (int i = 0; i < 5; ++i) {
      wxTheApp->ProcessIdle();
      wxYield();
    }
  }

  // Loader -> link clustering -> tree -> dendrogram and tree node -> box
  // view, with a slider (0..1) on both thresholds.
  void buildPlan() {
    // Five vertices in two triangles, 1-2-3 and 3-4-5, that share vertex 3, plus the edge 1-4
    // across them, all with weight 1.
    const std::string network = dir.write("square.net",
                                          "*vertices 5\n1 a\n2 b\n3 c\n4 d\n5 e\n*edges\n1 2 1\n2 3 1\n3 1 1\n"
                                          "3 4 1\n4 5 1\n5 3 1\n1 4 1\n");
    plan = std::make_unique<ViewerPlan>();
    ZarnHandler& loader = plan->add(
        HT_STRUCTURE_LOADER, {{L"PATH", new SimpleString(toWide(network))}, {L"TYPE", new SimpleObjectType(1)}});
    ZarnHandler& clustering = plan->add(HT_LINK_CLUSTERING_TRIVIAL);
    ZarnHandler& tree = plan->add(HT_HIERARCHY_TO_TREE);
    // A dynamic_cast to a reference throws std::bad_cast if the registry builds another class for
    // this type, which fails the test at once.
    dendrogram = &dynamic_cast<ZarnTreeView&>(plan->add(HT_TREE_VIEW));
    ZarnHandler& treeNode = plan->add(HT_HIERARCHY_TO_TREE_NODE);
    // The slider spans 0 to 1 in 100 steps and starts at 0.5; the first run draws both thresholds
    // at that value.
    slider = &dynamic_cast<ZarnDoubleSliderParameter&>(plan->add(
        HT_DOUBLE_SLIDER_PARAMETER, {{L"MIN", new SimpleDouble(0.0)},
                                     {L"MAX", new SimpleDouble(1.0)},
                                     {L"DEFAULT", new SimpleDouble(0.5)},
                                     {L"STEPS", new SimpleInt(100)}}));
    boxes = &dynamic_cast<ZarnHierarchyView&>(plan->add(HT_HIERARCHY_VIEW));
    plan->join(loader, 0, clustering, 0);
    plan->join(clustering, 0, tree, 0);
    plan->join(tree, 0, *dendrogram, 0);
    // The dendrogram takes the tree on input 0, the clustering's second output on input 1 (read
    // back as a VectorDouble in the first test) and the slider on input 5.
    plan->join(clustering, 1, *dendrogram, 1);
    plan->join(*slider, 0, *dendrogram, 5);
    plan->join(clustering, 0, treeNode, 0);
    plan->join(clustering, 1, treeNode, 1);
    plan->join(treeNode, 0, *boxes, 0);
    // The same slider feeds input 2 of the box view, so one value moves both the blue and the red
    // line.
    plan->join(*slider, 0, *boxes, 2);
    // Each handler's widget exists as soon as the handler is added, so its panel can be placed and
    // sized before the first run.
    place(panelOf(dendrogram->dendrogram()), 400, 200);
    place(panelOf(boxes->picture()), 400, 250);
    place(panelOf(boxes->selectionPanel()), 400, 120);
    plan->runToEnd();
    // The message appears only if the run finished within runToEnd's 100 ticks; otherwise the
    // whole log is printed with the failure.
    ASSERT_NE(plan->logged.find("Analysis completed in "), std::string::npos) << plan->logged;
  }

  // Delivers a synthetic event straight to the window's handler. The wheel delta is fixed at 120,
  // so a rotation of 120 is one notch, and the left button counts as held for motion and left-down
  // events, which lets a motion read as a drag.
  void mouse(wxWindow& window, wxEventType type, int x, int y, int rotation = 0, bool shift = false,
             bool control = false) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(&window);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_shiftDown = shift;
    event.m_controlDown = control;
    event.m_leftDown = type == wxEVT_MOTION || type == wxEVT_LEFT_DOWN;
    window.GetEventHandler()->ProcessEvent(event);
  }

  TempDir dir;
  wxFrame* frame;
  std::unique_ptr<ViewerPlan> plan;
  // These point into handlers owned by the plan; they are set by buildPlan and must not be used
  // after plan.reset().
  ZarnTreeView* dendrogram = nullptr;
  ZarnHierarchyView* boxes = nullptr;
  ZarnDoubleSliderParameter* slider = nullptr;
};

// Test 1 of the viewers: the blue threshold line moves with the slider, in
// proportion, once the plan runs again.
TEST_F(HierarchyWidgetsTest, DendrogramThresholdLineFollowsTheSlider) {
  buildPlan();
  parameterDendrogram& panel = *panelOf(dendrogram->dendrogram());
  const wxColour blue(0, 0, 255);
  std::vector<int> ys;
  for (double value : {0.2, 0.6}) {
    SCOPED_TRACE(value);
    slider->setValue(value);
    plan->runToEnd();
    // Column 60 is taken to cross the plot; exactly one blue pixel there means a single horizontal
    // threshold line.
    const std::vector<int> rows = rowsOf(panel.canvas().picture(), 60, blue);
    ASSERT_EQ(rows.size(), 1u);
    ys.push_back(rows[0]);
  }
  const HierarchyPicture& picture = panel.picture();
  const double plotHeight = picture.height - 8;  // no labels while docked
  // The expected shift assumes the axis runs from 0 to the largest dissimilarity, never less than
  // 1. For example, with largest 1 and a 200-pixel picture, plotHeight is 192, and moving from 0.2
  // to 0.6 shifts the line by 0.4 × 192 ≈ 77 rows.
  double largest = 1.0;
  // VectorDouble is indexed from 1 to size() inclusive.
  for (int i = 1; i <= dendrogram->input<VectorDouble>(1)->size(); ++i)
    largest = std::max(largest, (*dendrogram->input<VectorDouble>(1))[i]);
  // The higher value, 0.6, draws its line higher up, at a smaller row, so ys[0] - ys[1] is
  // positive.
  EXPECT_NEAR(ys[0] - ys[1], 0.4 / largest * plotHeight, 1.0);
}

// Test 2 of the viewers: the 3-leaf tree in the box layout shows its grey
// shades, and a threshold half way up puts the red line at half height.
TEST_F(HierarchyWidgetsTest, BoxViewShadesAndThresholdLine) {
  ParameterContainer container;
  ParameterHierarchy& widget = createHierarchyWidget(container, frame);
  parameterHierarchy& panel = *panelOf(widget);
  place(&panel, 400, 320);
  // One dissimilarity for each inner node: node 4 joins leaves 1 and 2 at 0.2, and node 5, the
  // root, joins node 4 and leaf 3 at 0.7.
  VectorDouble dissimilarities(2);
  dissimilarities[1] = 0.2;
  dissimilarities[2] = 0.7;
  LinkHierarchy hierarchy(3);
  // Each entry names its parent: leaves 1 and 2 sit under node 4, and leaf 3 and node 4 sit under
  // node 5.
  hierarchy[1] = hierarchy[2] = 4;
  hierarchy[3] = hierarchy[4] = 5;
  TreeNode root(hierarchy, dissimilarities);
  boxRepresentation representation(5);
  representation.buildLayout(&root);
  SimpleDouble threshold(0.35);
  // Only the tree, the threshold and the layout are given; the other two arguments are null.
  widget.showTree(&root, nullptr, &threshold, &representation, nullptr);

  const wxBitmap& bitmap = panel.canvas().picture();
  const int w = bitmap.GetWidth();
  const int h = bitmap.GetHeight();
  ASSERT_GE(w, 100);
  // Sample points are fractions of the bitmap's width and height, and each must be a pure grey of
  // its shade; leaves 1 and 2 share 174, while node 4 and leaf 3 share 215.
  struct Row {
    const char* box;
    double x, y;
    int shade;
  } rows[] = {{"root", 0.5, 0.2, 255}, {"node 4", 0.3, 0.8, 215}, {"leaf 1", 0.1, 0.95, 174},
              {"leaf 2", 0.45, 0.95, 174}, {"leaf 3", 0.8, 0.95, 215}, {"legend", 0.05, 0.05, 238}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(pixelAt(bitmap, static_cast<int>(row.x * w), static_cast<int>(row.y * h)),
              wxColour(row.shade, row.shade, row.shade));
  }
  // The red line must cross column w/3 exactly once. A threshold of 0.35 is half the root's 0.7,
  // so the line should sit at h/2, within one pixel.
  const std::vector<int> red = rowsOf(bitmap, w / 3, wxColour(255, 0, 0));
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NEAR(red[0], h / 2.0, 1.0);
}

// Test 3 of the viewers (in the process): a click tints the node, the
// selection panel lists it, SEL_NODE holds it and the next run's "clu" marks its leaves.
TEST_F(HierarchyWidgetsTest, ClickTintsTheNodeAndSelectsIt) {
  buildPlan();
  parameterHierarchy& panel = *panelOf(boxes->picture());
  const HierarchyPicture& picture = panel.picture();
  ASSERT_GE(picture.rects.size(), 2u);
  const PictureRect& box = picture.rects[1];  // below the root: the last child's box
  // Clicking the centre keeps the hit inside the box, whatever its border width.
  const int x = box.x + box.width / 2;
  const int y = box.y + box.height / 2;
  mouse(panel.canvas(), wxEVT_LEFT_DOWN, x, y);
  // The view's context holds the picked node's number straight after the click, before any run.
  const int picked = boxes->context()->parameter<SimpleInt>(L"SEL_NODE")->value;
  ASSERT_GT(picked, 0);
  // The tint is checked by its form rather than a fixed colour: full red, with blue and green
  // adding up to 255.
  const wxColour tint = pixelAt(panel.canvas().picture(), x, y);
  EXPECT_EQ(tint.Red(), 255);
  EXPECT_EQ(tint.Blue(), 255 - tint.Green());
  parameterHierarchySelection& selection = *panelOf(boxes->selectionPanel());
  EXPECT_EQ(selection.nodeText().GetLabel(), "(" + std::to_string(picked) + ")");
  // The rerun turns the selection into the view's output partition over the leaves. Summing its
  // entries counts the marked leaves when each entry is 0 or 1, and the selection panel must list
  // that many rows.
  plan->runToEnd();
  const auto& clu = dynamic_cast<const Partition&>(*boxes->outputs[0].data);
  int marked = 0;
  for (int i = 1; i <= clu.size(); ++i) marked += clu[i];
  EXPECT_EQ(selection.leaves().GetNumberRows(), marked);
  EXPECT_GT(marked, 0);
}

// The wheel zooms about the pointer (Shift along the leaves, Ctrl along the
// dissimilarities), a drag moves the picture, a double click shows it whole.
TEST_F(HierarchyWidgetsTest, DendrogramZoomsAndPans) {
  buildPlan();
  parameterDendrogram& panel = *panelOf(dendrogram->dendrogram());
  HierarchyCanvas& canvas = panel.canvas();
  // The rows act cumulatively on one viewport, and each notch scales by 1.25. A plain notch scales
  // both axes, Shift only zoomX, Ctrl only zoomY, and a notch back divides both, returning to 1.25
  // and 1.25.
  struct Row {
    const char* name;
    int rotation;
    bool shift, control;
    double zoomX, zoomY;
  } rows[] = {{"wheel", 120, false, false, 1.25, 1.25},
              {"shift wheel", 120, true, false, 1.25 * 1.25, 1.25},
              {"ctrl wheel", 120, false, true, 1.25 * 1.25, 1.25 * 1.25},
              {"wheel back", -120, false, false, 1.25, 1.25}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    mouse(canvas, wxEVT_MOUSEWHEEL, 200, 50, row.rotation, row.shift, row.control);
    EXPECT_NEAR(panel.viewport().zoomX, row.zoomX, 1e-9);
    EXPECT_NEAR(panel.viewport().zoomY, row.zoomY, 1e-9);
  }
  // The pointer moves 10 pixels left, and offsetX must rise by 10, so the offset moves opposite to
  // the pointer.
  const int before = panel.viewport().offsetX;
  mouse(canvas, wxEVT_LEFT_DOWN, 200, 50);
  mouse(canvas, wxEVT_MOTION, 190, 50);
  mouse(canvas, wxEVT_LEFT_UP, 190, 50);
  EXPECT_EQ(panel.viewport().offsetX, before + 10);
  // This comes after both zooming and dragging; only zoomX and offsetX are checked to return to 1
  // and 0.
  mouse(canvas, wxEVT_LEFT_DCLICK, 190, 50);
  EXPECT_EQ(panel.viewport().zoomX, 1.0);
  EXPECT_EQ(panel.viewport().offsetX, 0);
}

// Export writes the shown picture as SVG or PNG by the file's extension.
TEST_F(HierarchyWidgetsTest, ExportWritesSvgAndPng) {
  buildPlan();
  parameterDendrogram& panel = *panelOf(dendrogram->dendrogram());
  const std::string svg = dir.path("dendrogram.svg");
  const std::string png = dir.path("dendrogram.png");
  // Both calls export the same picture and font; only the extension of the target path differs.
  ASSERT_TRUE(exportPicture(panel.picture(), panel.font(), wxString::FromUTF8(svg)));
  ASSERT_TRUE(exportPicture(panel.picture(), panel.font(), wxString::FromUTF8(png)));
  // The blue threshold line must appear in the SVG as a stroke written in rgb() form.
  EXPECT_NE(readWholeFile(svg).find("stroke=\"rgb(0,0,255)\""), std::string::npos);
  wxImage image(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  // The PNG is compared with the picture's own width and height in pixels.
  EXPECT_EQ(image.GetWidth(), panel.picture().width);
  EXPECT_EQ(image.GetHeight(), panel.picture().height);
}

}  // namespace
