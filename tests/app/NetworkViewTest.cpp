// The network viewer's 3D view in a frame of its own, on the display of the
// test run: frames are read back from the view and checked pixel by pixel.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalysisPlanner.h"
#include "app/GLCanvasIntermediatePanel.h"
#include "app/NetworkViewCanvas.h"
#include "app/NodeShapes.h"
#include "app/OutputPane.h"
#include "app/ViewsArea.h"
#include "app/WxNetworkEdit.h"
#include "app/WxSpringEmbedPreview.h"
#include "app/mainForm.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/view/ZarnNetworkEditor.h"
#include "io/ProgramRoot.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"
#include "tests/app/ViewOnlyWidgetFactory.h"
#include "tests/handlers/PlanHarness.h"
#include "tests/view/ShapeFixtures.h"
#include "view/DragGeometry.h"
#include "view/NavigationMap.h"
#include "view/NetworkScene.h"
#include "view/PivotDrag.h"

namespace {

// Nodes at (-5, 0, 0), (0, 0, 0) and (5, 0, 0), of size 3, joined by edges 1-2 and 2-3.
std::unique_ptr<Network> threeNodes() {
  // Unlike labelledLine, this also gives y and z vectors, because position and the gizmo tests
  // read them. Only x and the size are written, and the tests expect y and z to be 0.
  auto network = std::make_unique<Network>(3);
  network->x = std::make_unique<VectorFloat>(3);
  network->y = std::make_unique<VectorFloat>(3);
  network->z = std::make_unique<VectorFloat>(3);
  network->vertexSize = std::make_unique<VectorFloat>(3);
  // x = (v - 2) * 5 places nodes 1, 2 and 3 at -5, 0 and 5, each of size 3.
  for (int v = 1; v <= 3; ++v) {
    (*network->x)[v] = float(v - 2) * 5.0f;
    (*network->vertexSize)[v] = 3.0f;
  }
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(2, 3, LINE_EDGE, 0, 1.0);
  return network;
}

// threeNodes with the labels "left", "middle" and "right".
std::unique_ptr<Network> labelledNodes() {
  auto network = threeNodes();
  // The pool is made for four entries. labels[0] is never assigned; it only lines the array up
  // with node numbers that start at 1.
  network->labels = std::make_unique<StringPool>(4);
  const char* labels[] = {"", "left", "middle", "right"};
  for (int v = 1; v <= 3; ++v) network->labels->assign(v, labels[v]);
  return network;
}

// Signed ints let channel differences in near go below zero before abs.
struct Rgb {
  int r, g, b;
};

Rgb pixel(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// True when every channel is within the tolerance: (130, 125, 128) is near grey 128 at tolerance
// 8, and (140, 128, 128) is not.
bool near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Horizontal centres of the groups of adjacent columns holding pixels that pass.
template <typename Test>
std::vector<double> blobCentres(const wxImage& image, Test passes) {
  std::vector<double> centres;
  // first holds the first column of the current run, or -1 outside a run.
  int first = -1;
  // The loop runs one step past the last column, where no pixel is read and hit stays false, so a
  // run that touches the right edge is still closed.
  for (int x = 0; x <= image.GetWidth(); ++x) {
    bool hit = false;
    for (int y = 0; x < image.GetWidth() && y < image.GetHeight() && !hit; ++y)
      hit = passes(pixel(image, x, y));
    if (hit && first < 0) first = x;
    if (!hit && first >= 0) {
      // The run ended at x - 1, so its centre is the mean of its end columns: columns 10 to 14
      // give 12.0, and 10 to 13 give 11.5. Centres come out left to right.
      centres.push_back((first + x - 1) / 2.0);
      first = -1;
    }
  }
  return centres;
}

int count(const wxImage& image, const std::function<bool(const Rgb&)>& passes) {
  // The predicate is applied to every pixel of the picture.
  int n = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) n += passes(pixel(image, x, y));
  return n;
}

// A bright, nearly colourless pixel: a white node.
bool whiteNode(const Rgb& p) { return p.r > 150 && near(p, {p.r, p.r, p.r}, 30); }
// The yellow of a selected node.
bool yellowNode(const Rgb& p) { return p.r > 150 && p.g > 150 && p.b < 80; }
// The grey (0.5) of an edge.
bool greyEdge(const Rgb& p) { return near(p, {128, 128, 128}, 8); }
// The green of label text.
bool greenLabel(const Rgb& p) { return p.g > 100 && p.r < 40 && p.b < 40; }
// The orange of a node on the navigation map.
bool mapNode(const Rgb& p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 60; }

// Pixels that pass within the rectangle [x0, x1) × [y0, y1).
int countIn(const wxImage& image, int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& passes) {
  // The rectangle is clamped to the picture, so bounds outside it count only the part inside; x0 =
  // -10 starts at column 0.
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.GetHeight(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.GetWidth(), x1); ++x) n += passes(pixel(image, x, y));
  return n;
}

// A frame of the view, kept as a PNG in $ZARNEX_VIEW_SHOTS when that is set.
wxImage shot(NetworkViewCanvas& canvas, const std::string& name) {
  wxImage image = canvas.capture();
  // When ZARNEX_VIEW_SHOTS is set, the frame is also written there as name.png. The save's result
  // is not checked, and the image is returned either way.
  if (const char* folder = std::getenv("ZARNEX_VIEW_SHOTS"))
    image.SaveFile(std::string(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
  return image;
}

class NetworkViewTest : public ::testing::Test {
 protected:
  // Each test gets a 640 x 480 frame and a plan of its own. The views that the plan's handlers
  // make are built by the view-only widget factory installed here.
  NetworkViewTest() : frame(new wxFrame(nullptr, wxID_ANY, "Network view", wxPoint(0, 0), wxSize(640, 480))) {
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    // The factory is installed before any handler exists, so the editor's view is built in this
    // frame.
    ParameterWidgetFactory::install(std::make_unique<ViewOnlyWidgetFactory>(ViewHost{frame, nullptr, {}}));
    frame->Show();
  }
  // The order matters: the handlers and their views go first, then the factory they were built
  // with, then the frame. ProcessIdle carries out the frame's queued deletion.
  ~NetworkViewTest() override {
    manager.reset();  // the handlers and their views first
    ParameterWidgetFactory::install(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // The viewer of network, run once; its view shown and ready to draw.
  ZarnNetworkEditor& showRun(ObjectSource*& source, std::unique_ptr<Network> network = threeNodes()) {
    // The editor takes the network from a source handler on its pin 0. Both are registered with
    // the plan, and source is passed back so a test can reach it.
    auto* editor = new ZarnNetworkEditor(&plan, nullptr, 0, 0);
    plan.registerHandler(editor);
    source = new ObjectSource(&plan, std::move(network));
    plan.registerHandler(source);
    plan.connect(std::make_unique<Stream>(&plan), source, editor, 0, 0);
    // A run that ends other than in kRunStart + kCompleted is reported here, but the view is still
    // awaited.
    EXPECT_EQ(plan.run(), kRunStart + kCompleted);
    waitForGL(*editor);
    return *editor;
  }
  NetworkViewCanvas& canvas(ZarnNetworkEditor& editor) {
    // The dynamic_cast to a reference throws std::bad_cast if the editor's view is not a
    // WxNetworkEdit.
    return dynamic_cast<WxNetworkEdit&>(editor.view()).panel()->canvas();
  }
  void waitForGL(ZarnNetworkEditor& editor) {
    // Yields for up to 500 passes of 5 ms until the shown window's GL context is set up.
    for (int pass = 0; pass < 500 && !canvas(editor).ensureGL(); ++pass) {
      wxTheApp->Yield();
      wxMilliSleep(5);
    }
    // An ASSERT in a helper only ends the helper; the calling test goes on.
    ASSERT_TRUE(canvas(editor).glReady());
  }
  // ::shot names the free function that this member hides.
  wxImage shot(ZarnNetworkEditor& editor, const std::string& name) { return ::shot(canvas(editor), name); }
  void command(ZarnNetworkEditor& editor, int id, int value = 0) {
    // settleCamera follows every command, so the next capture shows the view after it.
    canvas(editor).command(id, value);
    canvas(editor).settleCamera();
  }

  wxFrame* frame;
  // plan is bound to *manager, so it must stay declared after manager, and it may not be used once
  // the destructor has reset manager.
  std::unique_ptr<RecordingManager> manager = std::make_unique<RecordingManager>();
  RecordingManager& plan = *manager;
};

TEST_F(NetworkViewTest, NodesAppearAtTheCentreAndAtSymmetricOffsets) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  const wxImage image = shot(editor, "three-nodes");
  // The nodes lie on a horizontal line through the middle, so their centres come out left to
  // right.
  const std::vector<double> nodes = blobCentres(image, whiteNode);
  ASSERT_EQ(nodes.size(), 3u);
  // Node 2, at the origin, sits within 1.5 pixels of the picture's centre, with nodes 1 and 3 at
  // equal distances on either side.
  EXPECT_NEAR(nodes[1], image.GetWidth() / 2.0, 1.5);
  EXPECT_NEAR(nodes[1] - nodes[0], nodes[2] - nodes[1], 1.5);
  EXPECT_GT(nodes[1] - nodes[0], 20.0);
  EXPECT_GT(count(image, greyEdge), 0) << "the edges are drawn";
}

TEST_F(NetworkViewTest, AColourVectorRecoloursTheNodesAndItsLossTurnsThemGrey) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // A second source sends a colour vector with one entry per node to the editor's pin 1.
  auto* colours = new ObjectSource(&plan, [] {
    auto vector = std::make_unique<VectorInt>(3);
    for (int v = 1; v <= 3; ++v) (*vector)[v] = 0x0000ff;  // red
    return vector;
  }());
  plan.registerHandler(colours);
  Stream* stream = plan.connect(std::make_unique<Stream>(&plan), colours, &editor, 0, 1);
  EXPECT_EQ(plan.run(), kRunStart + kCompleted);
  const wxImage red = shot(editor, "red-nodes");
  // Red nodes are found by strong red and weak green, which white and grey pixels fail.
  const std::vector<double> nodes = blobCentres(red, [](const Rgb& p) { return p.r > 150 && p.g < 40; });
  ASSERT_EQ(nodes.size(), 3u);
  // The sample is taken at node 1's centre, in the middle row.
  EXPECT_TRUE(near(pixel(red, int(nodes[0]), red.GetHeight() / 2), {255, 0, 0}, 4));

  // Once the stream is gone the colours go too: no red pixel is left, and node 1's centre turns
  // grey 0x88.
  plan.disconnect(stream);
  const wxImage grey = shot(editor, "grey-nodes");
  EXPECT_EQ(count(grey, [](const Rgb& p) { return p.r > 150 && p.g < 40; }), 0);
  EXPECT_TRUE(near(pixel(grey, int(nodes[0]), grey.GetHeight() / 2), {0x88, 0x88, 0x88}, 4));
}

TEST_F(NetworkViewTest, ZoomInTwiceThenZoomDefaultRestoresTheSpacing) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // The distance between the outer nodes, or -1 when the picture does not show exactly three,
  // which fails the checks below.
  auto spacing = [&](const std::string& name) {
    const std::vector<double> nodes = blobCentres(shot(editor, name), whiteNode);
    return nodes.size() == 3 ? nodes[2] - nodes[0] : -1.0;
  };
  const double initial = spacing("zoom-initial");
  command(editor, CMD_ZOOM_IN);
  command(editor, CMD_ZOOM_IN);
  const double zoomed = spacing("zoom-in-twice");
  command(editor, CMD_ZOOM_DEFAULT);
  const double restored = spacing("zoom-default");
  EXPECT_GT(initial, 0.0);
  EXPECT_GT(zoomed, initial * 3.5) << "a quarter of the focus distance";
  EXPECT_NEAR(restored, initial, 1.0);
}

TEST_F(NetworkViewTest, TheEdgeWidthSliderWidensTheEdges) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // Nodes are hidden, so they cover no edge pixels and the grey count is edges only.
  command(editor, CMD_NODES, 0);
  const int thin = count(shot(editor, "edges-thin"), greyEdge);
  command(editor, CMD_EDGE_WIDTH, 50);  // ten times as wide: bands of 10 pixels
  const int wide = count(shot(editor, "edges-wide"), greyEdge);
  EXPECT_GT(thin, 0);
  EXPECT_GT(wide, thin * 5);
}

TEST_F(NetworkViewTest, TheNodeAndEdgeTogglesRemoveTheirPixels) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // Each toggle takes its value as the command's argument: 0 hides and 1 shows.
  command(editor, CMD_NODES, 0);
  const wxImage noNodes = shot(editor, "no-nodes");
  EXPECT_EQ(count(noNodes, whiteNode), 0);
  EXPECT_GT(count(noNodes, greyEdge), 0);
  command(editor, CMD_EDGES, 0);
  EXPECT_EQ(count(shot(editor, "no-edges"), greyEdge), 0);
  command(editor, CMD_NODES, 1);
  EXPECT_GT(count(shot(editor, "nodes-again"), whiteNode), 0);
}

// The fixtures hold one picture: top row red, green; bottom row blue,
// (10, 20, 30). ImageMagick writes its TGA rows top first under a header that
// puts the origin at the bottom left: read as the header says, it shows
// upside down.
TEST_F(NetworkViewTest, ABackgroundShowsTheColoursOfItsFile) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // Nodes and edges are hidden, so the sampled corners show only the background.
  command(editor, CMD_NODES, 0);
  command(editor, CMD_EDGES, 0);
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, dark{10, 20, 30};
  const struct {
    const char* file;
    Rgb topLeft, topRight, bottomLeft, bottomRight;
  } rows[] = {{"rgba-2x2.jp2", red, green, blue, dark}, {"rgba-2x2.tga", blue, dark, red, green}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    // The picture is found under the source tree's test data, and it must load before the corners
    // are read.
    ASSERT_TRUE(canvas(editor).loadBackground(
        toWide(std::string(ZARNEX_SOURCE_DIR) + "/tests/data/textures/" + row.file)));
    const wxImage image = shot(editor, std::string("background-") + row.file);
    // The samples sit 2 pixels in from each border (width - 3 is two columns before the last), so
    // each falls in one corner cell of the 2 x 2 picture.
    const int right = image.GetWidth() - 3, bottom = image.GetHeight() - 3;
    EXPECT_TRUE(near(pixel(image, 2, 2), row.topLeft, 6));
    EXPECT_TRUE(near(pixel(image, right, 2), row.topRight, 6));
    EXPECT_TRUE(near(pixel(image, 2, bottom), row.bottomLeft, 6));
    EXPECT_TRUE(near(pixel(image, right, bottom), row.bottomRight, 6));
  }
}

TEST_F(NetworkViewTest, LabelsShowGreenTextBesideTheirNodesOnlyWhenTurnedOnAndGrowWithTheirSlider) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source, labelledNodes());
  // Edges are hidden, and the labels' green is what is counted.
  command(editor, CMD_EDGES, 0);
  const wxImage off = shot(editor, "labels-off");
  EXPECT_EQ(count(off, greenLabel), 0);
  // Node positions are taken from the picture without labels and reused for the labelled ones.
  const std::vector<double> nodes = blobCentres(off, whiteNode);
  ASSERT_EQ(nodes.size(), 3u);
  command(editor, CMD_LABELS, 1);
  const wxImage on = shot(editor, "labels-on");
  const int middle = on.GetHeight() / 2;
  // Only nodes 1 and 2 are checked. Each label must show more than 20 green pixels between its
  // node and the next, within 12 rows of the middle row. Node 3's label has no next node to bound
  // it.
  for (size_t node = 0; node < 2; ++node) {
    SCOPED_TRACE(node);
    // Between this node and the next, in the node's row band.
    EXPECT_GT(countIn(on, int(nodes[node]), middle - 12, int(nodes[node + 1]), middle + 12, greenLabel), 20);
  }
  EXPECT_EQ(countIn(on, 0, 0, int(nodes[0]), on.GetHeight(), greenLabel), 0) << "labels go right of their node";
  command(editor, CMD_LABEL_SIZE, 25);  // about three times as large
  // Text about three times as large covers about nine times the area, so more than four times the
  // green pixels is asked for.
  EXPECT_GT(count(shot(editor, "labels-larger"), greenLabel), 4 * count(on, greenLabel));
  command(editor, CMD_LABELS, 0);
  EXPECT_EQ(count(shot(editor, "labels-off-again"), greenLabel), 0);
}

TEST_F(NetworkViewTest, TheNavigationMapDrawsTheNodesInItsInsetOnlyWhenTurnedOn) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  const wxImage on = shot(editor, "map-on");
  // navigationInset gives the square the map is drawn in at this picture size. The map is on by
  // default, and every map-coloured pixel must lie inside that square.
  const NavigationInset inset = navigationInset(on.GetWidth(), on.GetHeight());
  const int inside = countIn(on, inset.x, inset.y, inset.x + inset.side, inset.y + inset.side, mapNode);
  EXPECT_GT(inside, 3);
  EXPECT_EQ(count(on, mapNode), inside) << "nothing of the map outside its inset";
  command(editor, CMD_NAVIGATION_MAP, 0);
  EXPECT_EQ(count(shot(editor, "map-off"), mapNode), 0);
}

TEST_F(NetworkViewTest, NodesAreDrawnInTheColourOfTheirShapeLayer) {
  TempDir dir;
  // Two plain pictures of the shape size, red and blue, become shape layers 1 and 2 in that order.
  // Layer 0 is the default shape.
  const std::string first = writePlainTga(dir, "first.tga", kShapeSize, 255, 0, 0);
  const std::string second = writePlainTga(dir, "second.tga", kShapeSize, 0, 0, 255);
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  command(editor, CMD_EDGES, 0);
  const wxImage before = shot(editor, "shapes-before");
  // Node centres are found in the round default drawing and reused for the shaped one.
  const std::vector<double> nodes = blobCentres(before, whiteNode);
  ASSERT_EQ(nodes.size(), 3u);
  NetworkViewCanvas& view = canvas(editor);
  view.showShapes(readShapeSet(ProgramRoot::get(), {toWide(first), toWide(second)}));
  // The view's GL context is made current before the shape layers are set.
  ASSERT_TRUE(view.makeCurrent());
  NetworkNodes& shown = view.scene()->shown()->nodes();
  // Node indices start at 0: the first node gets layer 2 (blue), the third gets layer 1 (red), and
  // the middle one keeps its white default.
  shown.setShapeLayer(0, 2);
  shown.setShapeLayer(2, 1);
  const wxImage image = shot(editor, "shapes-layers");
  const struct {
    size_t node;
    Rgb colour;
  } rows[] = {{0, {0, 0, 255}}, {1, {255, 255, 255}}, {2, {255, 0, 0}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.node);
    EXPECT_TRUE(near(pixel(image, int(nodes[row.node]), image.GetHeight() / 2), row.colour, 6));
  }
  // A square shape covers the corners a round node leaves black: a point
  // a radius less one pixel right of and above the centre.
  const int middle = image.GetHeight() / 2;
  int radius = 0;
  while (pixel(before, int(nodes[2]) + radius + 1, middle).r > 30) ++radius;
  ASSERT_GT(radius, 4);
  // The point radius - 1 right of and above the centre lies outside the circle but inside a square
  // of that half-width. With radius 10 it is 9 × √2 ≈ 12.7 pixels from the centre; a radius above
  // 4 keeps it clear of the circle's edge.
  const int corner = int(nodes[2]) + radius - 1, top = middle - radius + 1;
  EXPECT_TRUE(near(pixel(before, corner, top), {0, 0, 0}, 6));
  EXPECT_TRUE(near(pixel(image, corner, top), {255, 0, 0}, 6));
  // NodeShapes holds the shared current set, and the view is given that set back.
  view.showShapes(*NodeShapes::instance().current());
}

TEST_F(NetworkViewTest, TheBackgroundToolAsksForAPictureAndDropsItWhenTurnedOff) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  command(editor, CMD_NODES, 0);
  command(editor, CMD_EDGES, 0);
  NetworkViewCanvas& view = canvas(editor);
  std::wstring chosen;
  int asked = 0;
  // The chooser counts each time it is asked and answers with the file set for the step. An empty
  // answer is a cancelled choice.
  view.setBackgroundChooser([&] {
    ++asked;
    return chosen;
  });
  const std::string fixtures = std::string(ZARNEX_SOURCE_DIR) + "/tests/data/textures/";
  const Rgb black{0, 0, 0}, red{255, 0, 0};
  const struct {
    const char* step;
    int toggle;
    std::string file;
    int asked;
    Rgb topLeft;
  } steps[] = {
      {"cancelled", 1, "", 1, black},
      {"chosen", 1, fixtures + "rgba-2x2.jp2", 2, red},
      {"on again: kept, not asked", 1, fixtures + "rgb-2x2.tga", 2, red},
      {"off", 0, "", 2, black},
      {"a file that is no picture", 1, fixtures + "make_textures.sh", 3, black},
  };
  // The steps run in order on one view. A cancel leaves black. A chosen picture shows red. Turning
  // on again while on neither asks nor changes the picture. Off drops it. A file that is no
  // picture is asked for, shows nothing and logs a failure.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    chosen = toWide(step.file);
    command(editor, CMD_BACKGROUND, step.toggle);
    EXPECT_EQ(asked, step.asked);
    EXPECT_TRUE(near(pixel(shot(editor, "background-tool"), 2, 2), step.topLeft, 6));
  }
  // The logged failure names the file, followed by the loader's reason.
  EXPECT_NE(plan.logged.find("Background " + fixtures + "make_textures.sh failed: "), std::string::npos)
      << plan.logged;
}

TEST_F(NetworkViewTest, TheViewIsExportedAsAPngOfAnySize) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  TempDir dir;
  // The export size does not depend on the window: 1500 x 900, with node 2 at column 750.
  ASSERT_TRUE(canvas(editor).exportPng(dir.path("view.png"), wxSize(1500, 900)));
  wxImage image;
  ASSERT_TRUE(image.LoadFile(dir.path("view.png"), wxBITMAP_TYPE_PNG));
  EXPECT_EQ(image.GetWidth(), 1500);
  EXPECT_EQ(image.GetHeight(), 900);
  const std::vector<double> nodes = blobCentres(image, whiteNode);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_NEAR(nodes[1], 750.0, 1.5);
  // A folder that does not exist makes the export fail and return false.
  EXPECT_FALSE(canvas(editor).exportPng(dir.path("missing/view.png"), wxSize(10, 10)));
}

TEST_F(NetworkViewTest, FindVertexTurnsTheCameraToIt) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // Vertex numbers are given as text, and there is no node 4.
  EXPECT_FALSE(canvas(editor).centreOnVertex("4"));
  ASSERT_TRUE(canvas(editor).centreOnVertex("3"));  // the node at (5, 0, 0)
  canvas(editor).settleCamera();
  const wxImage image = shot(editor, "found-vertex");
  const std::vector<double> nodes = blobCentres(image, whiteNode);
  ASSERT_FALSE(nodes.empty());
  // After centring on node 3, the rightmost blob sits at the middle column.
  EXPECT_NEAR(nodes.back(), image.GetWidth() / 2.0, 1.5);
}

TEST_F(NetworkViewTest, ARootWithoutShadersNamesTheFailedProgramsAndTheViewStays) {
  TempDir empty;
  const std::wstring root = ProgramRoot::get();
  // The program root points at an empty folder only while the viewer is built. It is set back
  // before any check, so a failed check cannot leave it there.
  ProgramRoot::set(toWide(empty.root()));
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  ProgramRoot::set(root);
  // Each of the six shader programs logs its own failure, naming a missing file under Shaders in
  // the empty root.
  for (const char* program : {"Node", "NodeDepth", "ConnectionBody", "ConnectionArc", "Background", "Vertex"})
    EXPECT_NE(plan.logged.find(std::string("Shader program ") + program + " failed: The shader at " +
                               empty.root() + "/Shaders/"),
              std::string::npos)
        << program << " in\n"
        << plan.logged;
  const wxImage image = shot(editor, "no-shaders");
  // Every channel of every pixel must be zero.
  EXPECT_EQ(count(image, [](const Rgb& p) { return p.r + p.g + p.b > 0; }), 0) << "nothing is drawn";
  EXPECT_EQ(plan.run(), kRunStart + kCompleted) << "the viewer goes on working";
}

TEST_F(NetworkViewTest, ARunningLayoutChangesThePreviewBetweenTwoFrames) {
  // A spring-embedder handler from the registry, fed a ring of 30 nodes: node v joins v % 30 + 1,
  // so node 30 closes the ring back to node 1.
  auto* layout = handlerRegistry().createHandler(&plan, nullptr, HT_SPRING_EMBEDDER, 0, 0).release();
  plan.registerHandler(layout);
  auto ring = std::make_unique<Network>(30);
  for (int v = 1; v <= 30; ++v) ring->addLine(v, v % 30 + 1, LINE_EDGE, 0, 1.0);
  ring->randomizeCoordinates();
  auto* source = new ObjectSource(&plan, std::move(ring));
  plan.registerHandler(source);
  plan.connect(std::make_unique<Stream>(&plan), source, layout, 0, 0);
  // The preview is the widget of the layout's first parameter container.
  auto& preview = dynamic_cast<WxSpringEmbedPreview&>(*layout->parameterContainers().front()->widget());
  plan.postEvent(EVENT_RUN);
  // Ticks are posted, at most 10, until the run has made the preview's panel.
  for (int tick = 0; tick < 10 && !preview.panel(); ++tick) plan.postEvent(EVENT_TICK);
  ASSERT_NE(preview.panel(), nullptr);
  NetworkViewCanvas& view = preview.panel()->canvas();
  for (int pass = 0; pass < 500 && !view.ensureGL(); ++pass) {
    wxTheApp->Yield();
    wxMilliSleep(5);
  }
  const wxImage before = ::shot(view, "layout-before");
  // Twenty ticks of the running layout move the nodes, so the two frames differ.
  for (int tick = 0; tick < 20; ++tick) plan.postEvent(EVENT_TICK);
  const wxImage after = ::shot(view, "layout-after");
  ASSERT_TRUE(before.IsOk() && after.IsOk());
  EXPECT_GT(count(before, whiteNode), 0);
  EXPECT_NE(
      std::memcmp(before.GetData(), after.GetData(), size_t(before.GetWidth()) * before.GetHeight() * 3), 0);
}

// Nodes 1 and 3 selected, the pivot at their centroid (0, 0, 0), the tool
// given; returns the view's size and where a point is seen in it.
struct GizmoView {
  NetworkViewCanvas& canvas;
  NetworkScene& scene;
  glm::vec2 viewport;

  // Selects node indices 0 and 2 (nodes 1 and 3), uploads the selection to the drawn nodes, puts a
  // visible pivot at their centroid (0, 0, 0) and picks the tool. The viewport is read once, so
  // the view must keep its size while this object lives.
  GizmoView(NetworkViewCanvas& view, int tool) : canvas(view), scene(*view.scene()) {
    const wxSize size = view.GetClientSize();
    viewport = glm::vec2(size.x, size.y);
    view.makeCurrent();
    ElementSelection& selection = scene.shown()->nodes().selection();
    selection.select(0);
    selection.select(2);
    scene.shown()->nodes().uploadSelection();
    scene.state.pivot = glm::vec3(0.0f);
    scene.state.pivotVisible = true;
    view.command(tool, 0);
  }
  DragView dragView() const {
    // Camera, field of view, viewport and view-projection, as the drag code takes them.
    return {scene.state.camera.camera(), NetworkViewState::kFovY, viewport,
            scene.state.viewProjection(viewport.x, viewport.y)};
  }
  // Where the point at `along` gizmo sizes from the pivot is seen.
  glm::vec2 handle(const glm::vec3& along) const {
    // toWindow's result is dereferenced, so along must lead to a point the camera sees. The
    // gizmo's size at the pivot comes from the view-projection, so handles are given in gizmo
    // sizes at any zoom.
    const DragView view = dragView();
    return *toWindow(view, scene.state.pivot + along * PivotGizmo::sizeAt(view.mvp, scene.state.pivot));
  }
};

glm::vec3 position(const Network& network, int v) {
  // A network without z counts as lying in z = 0, but y must exist.
  return {(*network.x)[v], (*network.y)[v], network.z ? (*network.z)[v] : 0.0f};
}

// Dragging the X arrow moves the selected nodes on screen and, at the end,
// in the network; Escape during a second drag puts them back; undo takes the
// first drag back and redo does it again.
TEST_F(NetworkViewTest, TheMoveGizmoDragsTheSelectedNodesAlongXAndUndoTakesItBack) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  GizmoView view(canvas(editor), CMD_MOVE);
  ASSERT_NE(view.canvas.editableNetwork(), nullptr) << "the editor's view may edit its network";
  Network& network = *view.canvas.editableNetwork();
  PivotDrag& drag = view.canvas.pivotDrag();
  const wxImage before = shot(editor, "gizmo-move");
  // 0.9 gizmo sizes along X lands on the X arrow, which must be drawn red.
  const glm::vec2 arrow = view.handle({0.9f, 0, 0});
  const Rgb arrowColour = pixel(before, int(arrow.x), int(arrow.y));
  EXPECT_GT(arrowColour.r, 150) << "the X arrow is red";
  EXPECT_LT(arrowColour.g, 60);
  // Nodes 1 and 3 are selected, so there are two yellow blobs.
  const std::vector<double> start = blobCentres(before, yellowNode);
  ASSERT_EQ(start.size(), 2u);

  // A press at (5, 5) is off the gizmo and grabs nothing.
  EXPECT_FALSE(drag.grabAxisMove({5, 5}, view.viewport)) << "a press away from the gizmo";
  ASSERT_TRUE(drag.grabAxisMove(arrow, view.viewport));
  drag.dragTo(arrow + glm::vec2(50, 0), view.viewport);
  const wxImage dragged = shot(editor, "gizmo-move-dragged");
  const std::vector<double> moved = blobCentres(dragged, yellowNode);
  ASSERT_EQ(moved.size(), 2u);
  // Both selected nodes follow the 50-pixel drag on screen.
  EXPECT_NEAR(moved[0] - start[0], 50.0, 1.5);
  EXPECT_NEAR(moved[1] - start[1], 50.0, 1.5);
  EXPECT_EQ(position(network, 1), glm::vec3(-5, 0, 0)) << "not written before the drag ends";
  drag.finishDrag();
  // dx is how far node 1 moved in world units. Node 3 moves by the same amount, and the pivot
  // follows.
  const float dx = position(network, 1).x + 5.0f;
  EXPECT_NEAR(dx, 50.0f * 2.0f * 50.0f * std::tan(NetworkViewState::kFovY / 2) / view.viewport.y, 0.05f);
  EXPECT_EQ(position(network, 3), glm::vec3(5 + dx, 0, 0));
  EXPECT_EQ(position(network, 2), glm::vec3(0, 0, 0)) << "not selected";
  EXPECT_NEAR(view.scene.state.pivot.x, dx, 1e-4f);

  // A second drag from the arrow's new place is cancelled. The nodes, their drawing and the pivot
  // stay where the first drag left them.
  ASSERT_TRUE(drag.grabAxisMove(view.handle({0.9f, 0, 0}), view.viewport));
  drag.dragTo(view.handle({0.9f, 0, 0}) + glm::vec2(30, 0), view.viewport);
  drag.cancelDrag();
  EXPECT_EQ(blobCentres(shot(editor, "gizmo-move-cancelled"), yellowNode), moved);
  EXPECT_EQ(position(network, 1), glm::vec3(-5 + dx, 0, 0));
  EXPECT_NEAR(view.scene.state.pivot.x, dx, 1e-4f);

  // Only the finished drag made an undo step; the cancelled one made none, so a second undo fails.
  ASSERT_TRUE(view.canvas.undoViewEdit());
  EXPECT_EQ(position(network, 1), glm::vec3(-5, 0, 0));
  EXPECT_EQ(position(network, 3), glm::vec3(5, 0, 0));
  EXPECT_EQ(blobCentres(shot(editor, "gizmo-move-undone"), yellowNode), start);
  EXPECT_FALSE(view.canvas.undoViewEdit()) << "nothing more to undo";
  // Redo writes the first drag again.
  ASSERT_TRUE(view.canvas.redoViewEdit());
  EXPECT_EQ(position(network, 3), glm::vec3(5 + dx, 0, 0));
}

// The scale and rotate gizmos grab their handles and write what the drag
// did; undo takes it back.
TEST_F(NetworkViewTest, TheScaleAndRotateGizmosScaleAndTurnTheSelectedNodes) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  const struct {
    const char* name;
    int tool;
    bool (PivotDrag::*grab)(glm::vec2, glm::vec2);
    glm::vec3 handle, to;  // in gizmo sizes from the pivot
    glm::vec3 first, last;
  } cases[] = {
      {"scale twice along X",
       CMD_SCALE,
       &PivotDrag::grabScale,
       {1, 0, 0},
       {2, 0, 0},
       {-10, 0, 0},
       {10, 0, 0}},
      {"a quarter turn about Z",
       CMD_ROTATE,
       &PivotDrag::grabRotation,
       {0.7071f, 0.7071f, 0},
       {-0.7071f, 0.7071f, 0},
       {0, -5, 0},
       {0, 5, 0}},
  };
  // Scaling the handle from 1 to 2 along X doubles distances from the pivot, so -5 becomes -10 and
  // 5 becomes 10. Turning the rotate handle from 45° to 135° about Z takes (5, 0, 0) to (0, 5, 0)
  // and (-5, 0, 0) to (0, -5, 0).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh GizmoView for each case selects nodes 1 and 3 again, and the undo at the end
    // restores them, so each case starts from the first positions.
    GizmoView view(canvas(editor), c.tool);
    shot(editor, std::string("gizmo-") + c.name);
    ASSERT_NE(view.canvas.editableNetwork(), nullptr);
    Network& network = *view.canvas.editableNetwork();
    PivotDrag& drag = view.canvas.pivotDrag();
    // A press at (0.3, 0.3) gizmo sizes lies inside the handles and grabs nothing.
    EXPECT_FALSE((drag.*c.grab)(view.handle({0.3f, 0.3f, 0}), view.viewport)) << "inside the handles";
    ASSERT_TRUE((drag.*c.grab)(view.handle(c.handle), view.viewport));
    drag.dragTo(view.handle(c.to), view.viewport);
    shot(editor, std::string("gizmo-") + c.name + "-dragged");
    drag.finishDrag();
    // Positions are compared within 0.1 on each axis.
    for (const auto& [vertex, expected] : {std::pair{1, c.first}, std::pair{3, c.last}}) {
      const glm::vec3 p = position(network, vertex);
      EXPECT_NEAR(p.x, expected.x, 0.1f) << vertex;
      EXPECT_NEAR(p.y, expected.y, 0.1f) << vertex;
      EXPECT_NEAR(p.z, expected.z, 0.1f) << vertex;
    }
    EXPECT_EQ(position(network, 2), glm::vec3(0, 0, 0));
    ASSERT_TRUE(view.canvas.undoViewEdit());
    EXPECT_EQ(position(network, 1), glm::vec3(-5, 0, 0));
    EXPECT_EQ(position(network, 3), glm::vec3(5, 0, 0));
  }
}

// A view for looking only shows the drag but never writes it.
TEST_F(NetworkViewTest, AViewForLookingOnlyPutsTheDraggedNodesBack) {
  const std::unique_ptr<Network> network = threeNodes();
  // A canvas placed straight into the frame, with no editor behind it.
  auto* looking = new NetworkViewCanvas(frame, {});
  frame->GetSizer()->Add(looking, 1, wxEXPAND);
  frame->Layout();
  looking->showNetwork(network.get());
  for (int pass = 0; pass < 500 && !looking->ensureGL(); ++pass) {
    wxTheApp->Yield();
    wxMilliSleep(5);
  }
  ASSERT_TRUE(looking->glReady());
  GizmoView view(*looking, CMD_MOVE);
  const std::vector<double> start = blobCentres(::shot(*looking, "looking-only"), yellowNode);
  PivotDrag& drag = looking->pivotDrag();
  ASSERT_TRUE(drag.grabAxisMove(view.handle({0.9f, 0, 0}), view.viewport));
  drag.dragTo(view.handle({0.9f, 0, 0}) + glm::vec2(50, 0), view.viewport);
  // The finished drag writes nothing: node 1, the yellow blobs and the pivot stay as before, and
  // there is nothing to undo.
  drag.finishDrag();
  EXPECT_EQ(position(*network, 1), glm::vec3(-5, 0, 0));
  EXPECT_EQ(blobCentres(::shot(*looking, "looking-only-dropped"), yellowNode), start);
  EXPECT_EQ(view.scene.state.pivot, glm::vec3(0, 0, 0));
  EXPECT_FALSE(looking->undoViewEdit());
  // The canvas is destroyed here, before the fixture destroys the frame.
  looking->Destroy();
}

// With one helper plane shown, the selected nodes go onto it in one step to undo.
TEST_F(NetworkViewTest, TheSelectedNodesAreProjectedOntoTheOnePlane) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  GizmoView view(canvas(editor), CMD_SELECT);
  Network& network = *view.canvas.editableNetwork();
  (*network.z)[1] = 4.0f;
  (*network.z)[2] = 4.0f;
  // Nodes 1 and 2 are lifted to z = 4 in the network, and networkMoved tells the view.
  view.canvas.networkMoved();
  // Projection needs exactly one plane, and that plane must be shown.
  EXPECT_FALSE(view.canvas.projectNodesOnPlane()) << "no plane";
  view.canvas.command(CMD_ADD_PLANE, 0);  // facing the camera through the origin
  view.canvas.command(CMD_PLANES_VISIBLE, 0);
  EXPECT_FALSE(view.canvas.projectNodesOnPlane()) << "planes hidden";
  view.canvas.command(CMD_PLANES_VISIBLE, 1);
  // Selected node 1 drops onto the plane at z = 0; node 3 already lay there.
  ASSERT_TRUE(view.canvas.projectNodesOnPlane());
  EXPECT_TRUE(glm::all(glm::epsilonEqual(position(network, 1), glm::vec3(-5, 0, 0), 1e-5f)));
  EXPECT_EQ(position(network, 2), glm::vec3(0, 0, 4)) << "not selected";
  ASSERT_TRUE(view.canvas.undoViewEdit());
  // One undo step restores the lifted position.
  EXPECT_EQ(position(network, 1), glm::vec3(-5, 0, 4));
  view.canvas.command(CMD_ADD_PLANE, 0);
  EXPECT_FALSE(view.canvas.projectNodesOnPlane()) << "two planes";
}

// The planar drags start on a selected node and with their own tool only.
TEST_F(NetworkViewTest, PlanarDragsStartOnASelectedNode) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  // Member function pointers let each case name the grab it tries.
  const auto move = &PivotDrag::grabPlanarMove, rotate = &PivotDrag::grabPlanarRotation;
  const struct {
    const char* name;
    int tool;
    bool (PivotDrag::*grab)(glm::vec2, glm::vec2);
    glm::vec3 press;
    bool grabs;
  } cases[] = {
      {"move on a selected node", CMD_MOVE, move, {5, 0, 0}, true},
      {"move beside it", CMD_MOVE, move, {5, 2, 0}, false},
      {"move on a node not selected", CMD_MOVE, move, {0, 0, 0}, false},
      {"rotate on a selected node", CMD_ROTATE, rotate, {-5, 0, 0}, true},
      {"rotate on a node not selected", CMD_ROTATE, rotate, {0, 0, 0}, false},
      {"move with the rotate tool", CMD_ROTATE, move, {5, 0, 0}, false},
      {"move with the select tool", CMD_SELECT, move, {5, 0, 0}, false},
  };
  // Planar grabs start only on a selected node (nodes 1 and 3), and only with their own tool: move
  // with CMD_MOVE, rotate with CMD_ROTATE.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GizmoView view(canvas(editor), c.tool);
    PivotDrag& drag = view.canvas.pivotDrag();
    // The press point is the given position projected to the window; (5, 2, 0) lies beside node 3.
    EXPECT_EQ((drag.*c.grab)(*toWindow(view.dragView(), c.press), view.viewport), c.grabs);
    // Each case ends with a cancel, so a grab does not carry into the next one.
    drag.cancelDrag();
  }
}

}  // namespace

namespace {

// The main window with its error dialogs turned into test failures.
class QuietForm : public mainForm {
 public:
  QuietForm() : mainForm(handlerRegistry()) {}
  // Errors the form would show in a dialog become test failures instead.
  void showError(const std::wstring& message) override { ADD_FAILURE() << toNarrow(message); }
};

// The Textures pane's Up and Down move the selected row; Apply gives the
// listed shapes to every view and names the files that are no shapes.
TEST_F(NetworkViewTest, TheTexturesPaneReordersItsRowsAndApplyGivesTheShapesToTheViews) {
  ObjectSource* source;
  ZarnNetworkEditor& editor = showRun(source);
  auto* form = new QuietForm;
  form->Show();
  wxGrid* grid = nullptr;
  // The grid is the first wxGrid child of the Textures pane.
  for (wxWindow* child : form->aui().GetPane("paneTextures").window->GetChildren())
    if (!grid) grid = dynamic_cast<wxGrid*>(child);
  ASSERT_NE(grid, nullptr);
  // Sends a button event with the given id through the form.
  auto press = [&](int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    form->ProcessWindowEvent(event);
  };
  auto names = [&] {
    std::string text;
    // Column 0 of each row, each followed by a space.
    for (int row = 0; row < grid->GetNumberRows(); ++row) text += grid->GetCellValue(row, 0).ToStdString() + " ";
    return text;
  };
  // Row 2 starts out holding N1.jp2. The steps show the starting order P1, O1, N1, C1, H1, eye,
  // and the selection moves with the row: Up twice brings N1 to the top, a third Up changes
  // nothing, and Down twice brings it back to row 2.
  grid->SelectRow(2);
  const struct {
    int button;
    std::string names;
  } steps[] = {{ID_TEXTURE_UP, "P1.jp2 N1.jp2 O1.jp2 C1.jp2 H1.jp2 eye.jp2 "},
               {ID_TEXTURE_UP, "N1.jp2 P1.jp2 O1.jp2 C1.jp2 H1.jp2 eye.jp2 "},
               {ID_TEXTURE_UP, "N1.jp2 P1.jp2 O1.jp2 C1.jp2 H1.jp2 eye.jp2 "},  // at the top already
               {ID_TEXTURE_DOWN, "P1.jp2 N1.jp2 O1.jp2 C1.jp2 H1.jp2 eye.jp2 "},
               {ID_TEXTURE_DOWN, "P1.jp2 O1.jp2 N1.jp2 C1.jp2 H1.jp2 eye.jp2 "}};
  for (const auto& step : steps) {
    press(step.button);
    EXPECT_EQ(names(), step.names);
  }
  TempDir dir;
  // A 128-pixel picture, smaller than the shape size the pane wants.
  const std::string small = writePlainTga(dir, "small.tga", 128, 255, 0, 0);
  // Row 6 is appended, with the file's name in column 0 and its path in column 1.
  grid->AppendRows(1);
  grid->SetCellValue(6, 0, "small.tga");
  grid->SetCellValue(6, 1, small);
  press(ID_TEXTURE_APPLY);
  const auto* output = dynamic_cast<OutputPane*>(form->aui().GetPane("paneOutput").window);
  // Apply logs the size failure to the output pane.
  EXPECT_NE(output->GetValue().ToStdString().find("Shape texture " + small +
                                                  " failed: The shape is 128 x 128, not 256 x 256."),
            std::string::npos);
  EXPECT_EQ(canvas(editor).scene()->shapeLayerCount(), 8) << "the default shape and the seven rows";
  form->Destroy();
  wxTheApp->ProcessIdle();
  // The shared shapes are set back to a set read with no files.
  NodeShapes::instance().apply(std::make_shared<const ShapeSet>(readShapeSet(ProgramRoot::get(), {})));
}

// The first window of type T among the window's descendants, or null.
template <typename T>
T* findWindow(wxWindow* window) {
  // Depth first: each child is tested before its own children, so the first match in that order is
  // returned.
  for (wxWindow* child : window->GetChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
    if (T* found = findWindow<T>(child)) return found;
  }
  return nullptr;
}

// The main window shows a viewer's view in its views area, following the
// area's size, and its toolbars reach the view once a click made it the
// active one; another plan's tab hides it.
TEST(NetworkViewInMainWindow, AViewerShowsItsNetworkInTheViewsAreaAndTakesTheToolbar) {
  TempDir dir;
  // Three nodes labelled a, b and c at x = -5, 0 and 5, with edges 1-2 and 2-3.
  dir.write("line.net", "*Vertices 3\n1 \"a\" -5 0 0\n2 \"b\" 0 0 0\n3 \"c\" 5 0 0\n*Edges\n1 2\n2 3\n");
  // A plan of two handlers joined by one stream from handler 1's pin 0 to handler 2's pin 0, with
  // handler 1 reading line.net.
  const std::string plan =
      dir.write("view.xap",
                "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT><PATH><OBJECT "
                "TYPE=\"18\" VALUE=\"" +
                    dir.path("line.net") +
                    "\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE></CONTEXT></HANDLER>"
                    "<HANDLER INDEX=\"2\" TYPE=\"15\" DESCRIPTION=\"view\"/></HANDLERS><STREAMS><STREAM "
                    "SOURCE_INDEX=\"1\" "
                    "SOURCE_PIN=\"0\" SINK_INDEX=\"2\" SINK_PIN=\"0\"/></STREAMS></XAP>");
  auto* form = new QuietForm;
  form->Show();
  // The form's own widget factory is installed, so the viewer's view is built by the form.
  ParameterWidgetFactory::install(form->widgetFactory());
  form->openFiles({toWide(plan)});
  wxCommandEvent run(wxEVT_MENU, 1040);
  form->ProcessWindowEvent(run);
  GLCanvasIntermediatePanel* panel = nullptr;
  ViewsArea& views = form->viewsArea();
  // Up to 200 idle passes until the view's panel shows up among the views area's descendants.
  for (int pass = 0; pass < 200 && !panel; ++pass) {
    wxTheApp->ProcessIdle();
    panel = findWindow<GLCanvasIntermediatePanel>(&views);
  }
  ASSERT_NE(panel, nullptr);
  // The view is not placed in the Controls pane.
  EXPECT_EQ(findWindow<GLCanvasIntermediatePanel>(form->aui().GetPane("paneControls").window), nullptr);
  ASSERT_EQ(views.GetPageCount(), 1u);
  // The tab is named after the handler's description and the plan file.
  EXPECT_EQ(views.GetPageText(0).ToStdString(), "view (view.xap)");
  EXPECT_TRUE(form->aui().GetPane("paneViews").IsShown());
  for (int pass = 0; pass < 500 && !panel->canvas().ensureGL(); ++pass) {
    wxTheApp->Yield();
    wxMilliSleep(5);
  }
  // Yields 20 times with 5 ms sleeps so size changes reach the view.
  auto settle = [] {
    for (int pass = 0; pass < 20; ++pass) {
      wxTheApp->Yield();
      wxMilliSleep(5);
    }
  };
  form->SetSize(1600, 1000);
  form->resetLayout();
  settle();
  const wxImage shown = shot(panel->canvas(), "views-area");
  EXPECT_GE(shown.GetWidth(), 600) << "the view fills its tile";
  EXPECT_GE(shown.GetHeight(), 400);
  EXPECT_GT(count(shown, whiteNode), 0);

  // Down to 200 x 150 and back: the view follows and still draws its nodes.
  form->SetSize(200, 150);
  settle();
  form->SetSize(1600, 1000);
  settle();
  const wxImage back = shot(panel->canvas(), "views-area-resized");
  // After shrinking and growing again, the view's width matches the first.
  EXPECT_EQ(back.GetWidth(), shown.GetWidth());
  EXPECT_GT(count(back, whiteNode), 0);

  // The panel is made the active view before the click, so the toolbar and status bar follow it.
  panel->activate();
  // A Control+click on the middle node: the add mode reaches the toolbar, the selection the status bar.
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent click(type);
    // The click lands at the canvas centre, where the middle node is drawn.
    click.SetPosition(wxPoint(panel->canvas().GetClientSize().x / 2, panel->canvas().GetClientSize().y / 2));
    click.SetControlDown(true);
    panel->canvas().GetEventHandler()->ProcessEvent(click);
  }
  EXPECT_TRUE(form->toolBarOf(1023)->GetToolToggled(1023));
  EXPECT_FALSE(form->toolBarOf(1022)->GetToolToggled(1022));
  EXPECT_EQ(form->GetStatusBar()->GetStatusText(0), "View/Editor");
  EXPECT_EQ(form->GetStatusBar()->GetStatusText(2), "Selection: Nodes: 1");
  form->toolBarOf(CMD_NODES)->ToggleTool(CMD_NODES, false);
  wxCommandEvent hideNodes(wxEVT_MENU, CMD_NODES);
  form->ProcessWindowEvent(hideNodes);
  // With nodes hidden, no white node pixel is left.
  EXPECT_EQ(count(shot(panel->canvas(), "controls-pane-no-nodes"), whiteNode), 0);

  // Another plan's tab shows that plan's viewers: none.
  form->planner().command(1031);
  wxTheApp->ProcessIdle();
  // The views area empties, the panel leaves the screen and the views pane hides.
  EXPECT_EQ(views.GetPageCount(), 0u);
  EXPECT_FALSE(panel->IsShownOnScreen());
  EXPECT_FALSE(form->aui().GetPane("paneViews").IsShown());
  form->Destroy();
  wxTheApp->ProcessIdle();
  ParameterWidgetFactory::install(nullptr);
}

}  // namespace
