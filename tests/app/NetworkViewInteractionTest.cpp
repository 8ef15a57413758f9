// Working in the network view with the mouse: picking, selecting, orbiting,
// the context menu and the hover information, on the display of the test
// run. Mouse events are given to the view as the window system gives them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/GLCanvasIntermediatePanel.h"
#include "app/HoverInfo.h"
#include "app/NetworkViewCanvas.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/NetworkPicking.h"
#include "view/NetworkScene.h"

namespace {

// Nodes 1, 2, 3 at (-5, 0, 0), (0, 0, 0), (5, 0, 0), of size 3 and labelled
// a, b, c, with edges 1-2 and 2-3.
std::unique_ptr<Network> labelledLine() {
  // Node numbers run from 1, so the loop below fills entries 1 to 3. Only x is given, and nodeAt
  // projects each node with y and z taken as 0.
  auto network = std::make_unique<Network>(3);
  network->x = std::make_unique<VectorFloat>(3);
  network->vertexSize = std::make_unique<VectorFloat>(3);
  network->labels = std::make_unique<StringPool>(4);
  // x = (v - 2) * 5 puts node 1 at -5, node 2 at 0 and node 3 at 5.
  for (int v = 1; v <= 3; ++v) {
    (*network->x)[v] = float(v - 2) * 5.0f;
    (*network->vertexSize)[v] = 3.0f;
    // char('a' + v - 1) gives the labels a, b and c that the hover texts below expect.
    network->labels->assign(v, std::string(1, char('a' + v - 1)));
  }
  // The pick test expects the line between nodes 1 and 2 to be reported as Edge: 1.
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(2, 3, LINE_EDGE, 0, 1.0);
  return network;
}

// The columns of the picture holding a highlighted (yellow) pixel, in groups of adjacent columns.
int highlightedGroups(const wxImage& image) {
  // Counts runs of columns, not pixels. A column with any yellow pixel starts a group when the
  // column before had none, so hit columns 10 to 14 and 40 to 44 give 2.
  int groups = 0;
  bool inGroup = false;
  for (int x = 0; x < image.GetWidth(); ++x) {
    bool hit = false;
    // The scan of a column stops at its first yellow pixel.
    for (int y = 0; y < image.GetHeight() && !hit; ++y)
      hit = image.GetRed(x, y) > 150 && image.GetGreen(x, y) > 150 && image.GetBlue(x, y) < 60;
    groups += hit && !inGroup;
    inGroup = hit;
  }
  return groups;
}

class NetworkViewInteractionTest : public ::testing::Test {
 protected:
  // Every test starts from this settled view: a 640 x 480 frame with the panel filling it, GL
  // ready, and the labelled line shown.
  NetworkViewInteractionTest()
      : network(labelledLine()),
        frame(new wxFrame(nullptr, wxID_ANY, "Interaction", wxPoint(0, 0), wxSize(640, 480))) {
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Each line the panel reports through this callback becomes a test failure, converted to
    // narrow text.
    panel = new GLCanvasIntermediatePanel(frame,
                                          [](const std::wstring& line) { ADD_FAILURE() << toNarrow(line); });
    frame->GetSizer()->Add(panel, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    // The GL context can only be set up once the window is on screen, so events are yielded for up
    // to 500 passes of 5 ms until ensureGL succeeds.
    for (int pass = 0; pass < 500 && !view().ensureGL(); ++pass) {
      wxTheApp->Yield();
      wxMilliSleep(5);
    }
    // Only checked, not asserted: the tests go on and fail on their own if GL is not ready.
    EXPECT_TRUE(view().glReady());
    // The view gets a raw pointer to the network that this fixture owns.
    view().showNetwork(network.get());
    view().settleCamera();
  }
  // Destroy on a top-level frame only queues its deletion. ProcessIdle carries it out, so the view
  // is gone before the network member it points to is freed.
  ~NetworkViewInteractionTest() override {
    frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  NetworkViewCanvas& view() { return panel->canvas(); }
  // Relies on the constructor's showNetwork having given the scene a shown network.
  NetworkObject& shown() { return *view().scene()->shown(); }

  // Where node v is drawn, in window pixels.
  wxPoint nodeAt(int v) {
    // Takes node v at (x, 0, 0) through the view-projection the scene draws with. Clip x/w and y/w
    // in [-1, 1] map to [0, width] and [0, height], with y flipped because window rows grow
    // downwards. At 600 x 400, NDC (0, 0) lands at (300, 200).
    const wxSize size = view().GetClientSize();
    const glm::vec4 clip = view().scene()->state.viewProjection(float(size.x), float(size.y)) *
                           glm::vec4((*network->x)[v], 0.0f, 0.0f, 1.0f);
    return {int((clip.x / clip.w + 1.0f) * 0.5f * float(size.x)),
            int((1.0f - clip.y / clip.w) * 0.5f * float(size.y))};
  }
  PickView pickView() {
    // Uses the same view-projection and client size as nodeAt, so picks and node positions agree.
    const wxSize size = view().GetClientSize();
    return {view().scene()->state.viewProjection(float(size.x), float(size.y)), glm::vec2(size.x, size.y)};
  }

  // A mouse event at the point; the buttons it holds follow the presses and releases given.
  void mouse(wxEventType type, wxPoint at, bool ctrl = false, bool alt = false) {
    // Tracking the held buttons lets a motion between a press and its release report the button as
    // still down, as the window system would.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP) leftHeld = type == wxEVT_LEFT_DOWN;
    if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP) rightHeld = type == wxEVT_RIGHT_DOWN;
    wxMouseEvent event(type);
    // The view is the event's object, and the event is processed at once through its handler, so
    // its effects can be checked on the next line.
    event.SetEventObject(&view());
    event.SetPosition(at);
    event.SetControlDown(ctrl);
    event.SetAltDown(alt);
    event.SetLeftDown(leftHeld);
    event.SetRightDown(rightHeld);
    view().GetEventHandler()->ProcessEvent(event);
  }
  void click(wxPoint at, bool ctrl = false, bool alt = false) {
    mouse(wxEVT_LEFT_DOWN, at, ctrl, alt);
    mouse(wxEVT_LEFT_UP, at, ctrl, alt);
  }
  size_t selectedNodes() { return shown().nodes().selection().selectedCount(); }

  bool leftHeld = false, rightHeld = false;
  std::unique_ptr<Network> network;
  wxFrame* frame;
  GLCanvasIntermediatePanel* panel;
};

TEST_F(NetworkViewInteractionTest, APickFindsTheNodeOrLineUnderThePointAndNothingElsewhere) {
  // The picks below run with the view's GL context current; without it the test stops here.
  ASSERT_TRUE(view().makeCurrent());
  NetworkPicking& picking = *view().picking();
  // Each row picks a one-pixel area. A point 3 pixels across and 2 down from node 1's centre still
  // hits that node, the midpoint of nodes 1 and 2 hits their edge, and points off the line give
  // empty text.
  const wxPoint one = nodeAt(1), two = nodeAt(2);
  const struct {
    const char* name;
    wxPoint at;
    std::wstring text;
  } rows[] = {
      {"node 2", two, L"Node: 2\nb"},
      {"beside node 1's centre", one + wxPoint(3, 2), L"Node: 1\na"},
      {"between nodes 1 and 2", wxPoint((one.x + two.x) / 2, one.y), L"Edge: 1"},
      {"an empty spot", wxPoint(5, 5), L""},
      {"below the line", wxPoint((one.x + two.x) / 2, one.y + 60), L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(shown().hoverText(picking, pickView(), PickArea{{row.at.x, row.at.y}, {row.at.x, row.at.y}}),
              row.text);
  }
}

TEST_F(NetworkViewInteractionTest, IntersectingWithARectangleOverTwoNodesKeepsTheOneSelected) {
  ASSERT_TRUE(view().makeCurrent());
  NetworkPicking& picking = *view().picking();
  const wxPoint one = nodeAt(1), two = nodeAt(2);
  // A one-pixel area on node 1 in replace mode leaves just that node selected.
  shown().selectInRectangle(picking, pickView(), true, true, SELECT_REPLACE,
                            PickArea{{one.x, one.y}, {one.x, one.y}});
  ASSERT_EQ(selectedNodes(), 1u);
  // Intersect keeps what is both selected and inside the rectangle: {1} with {1, 2} leaves {1}.
  shown().selectInRectangle(picking, pickView(), true, true, SELECT_INTERSECT,
                            PickArea{{one.x - 30, one.y - 30}, {two.x + 30, two.y + 30}});
  EXPECT_EQ(selectedNodes(), 1u);
  // Selection indices start at 0, so node 1 is index 0.
  EXPECT_TRUE(shown().nodes().selection().isSelected(0));
  EXPECT_EQ(shown().statusText(), L"Selection: Nodes: 1");
}

TEST_F(NetworkViewInteractionTest, ClicksWithControlAndAltReplaceAddAndSubtract) {
  const struct {
    const char* name;
    int node;
    bool ctrl, alt;
    size_t selected;
    int mode;  // a mode set by the keys stays, as if chosen in the toolbar
  } rows[] = {
      {"click node 1", 1, false, false, 1, SELECT_REPLACE},
      {"Control+click node 3", 3, true, false, 2, SELECT_ADD},
      {"Alt+click node 1", 1, false, true, 1, SELECT_SUBTRACT},
      {"Control+Alt+click node 3", 3, true, true, 1, SELECT_INTERSECT},
      {"click an empty spot", 0, false, false, 0, SELECT_INTERSECT},
  };
  // The rows run in order on one selection. Node 1 gives {1}; adding 3 gives {1, 3}; subtracting 1
  // gives {3}; intersecting with 3 keeps {3}. A plain click on empty space, still in intersect
  // mode, then empties it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A node of 0 in a row means the empty spot at (5, 5), away from every node.
    click(row.node ? nodeAt(row.node) : wxPoint(5, 5), row.ctrl, row.alt);
    EXPECT_EQ(selectedNodes(), row.selected);
    EXPECT_EQ(shown().edges().selection().selectedCount(), 0u) << "a click on a node leaves its lines";
    // The nodes lie on one horizontal line with gaps between them, so each selected node shows as
    // its own group of yellow columns.
    EXPECT_EQ(highlightedGroups(view().capture()), int(row.selected));
    // The pivot is shown exactly when something is selected.
    EXPECT_EQ(view().scene()->state.pivotVisible, row.selected > 0);
    EXPECT_EQ(view().scene()->state.selectionMode, row.mode);
  }
}

TEST_F(NetworkViewInteractionTest, ADragSelectsTheNodesInItsRectangle) {
  const wxPoint one = nodeAt(1), two = nodeAt(2);
  // The press is 30 pixels up and left of node 1. The first motion turns the held press into a
  // rectangle selection.
  mouse(wxEVT_LEFT_DOWN, one - wxPoint(30, 30));
  mouse(wxEVT_MOTION, one);
  EXPECT_TRUE(view().interaction().machine().selecting());
  mouse(wxEVT_MOTION, two + wxPoint(30, 30));
  // The release 30 pixels past node 2 closes a rectangle holding nodes 1 and 2 but not node 3,
  // which is index 2.
  mouse(wxEVT_LEFT_UP, two + wxPoint(30, 30));
  EXPECT_EQ(selectedNodes(), 2u);
  EXPECT_FALSE(shown().nodes().selection().isSelected(2));
  EXPECT_EQ(shown().edges().selection().selectedCount(), 1u) << "the line between them";
  EXPECT_EQ(shown().statusText(), L"Selection: Nodes: 2, Edges: 1");
  // The pivot goes to the centroid of the selected nodes: (-5 + 0) / 2 = -2.5.
  const glm::vec3 pivot = view().scene()->state.pivot;
  EXPECT_FLOAT_EQ(pivot.x, -2.5f);
}

TEST_F(NetworkViewInteractionTest, ARightDragOrbitsWithoutAMenuAndARightClickOpensIt) {
  std::vector<std::vector<std::string>> menus;  // the enabled items of each menu shown
  bool partitioned = false;
  // The handler only records that the command ran.
  view().onMenuCommand(1061, [&] { partitioned = true; });
  // interaction() gives a const reference, so a cast is needed to replace the popup. The
  // replacement records each enabled item that is not a separator and answers 1061 as the chosen
  // command.
  const_cast<NetworkViewInteraction&>(view().interaction()).setMenuPopup([&](wxMenu& menu, wxPoint) {
    menus.emplace_back();
    for (const wxMenuItem* item : menu.GetMenuItems())
      if (!item->IsSeparator() && item->IsEnabled())
        menus.back().push_back(item->GetItemLabelText().ToStdString());
    return 1061;
  });
  const wxImage before = view().capture();
  const wxPoint start(320, 240);
  // A right press, a motion and a release make a drag: the camera turns and no menu opens, so the
  // captured pixels differ.
  mouse(wxEVT_RIGHT_DOWN, start);
  mouse(wxEVT_MOTION, start + wxPoint(40, 10));
  mouse(wxEVT_RIGHT_UP, start + wxPoint(40, 10));
  const wxImage after = view().capture();
  EXPECT_TRUE(menus.empty());
  ASSERT_TRUE(before.IsOk() && after.IsOk());
  // wxImage data holds 3 bytes per pixel, so this compares every pixel; any differing byte counts
  // as a change.
  EXPECT_NE(
      std::memcmp(before.GetData(), after.GetData(), size_t(before.GetWidth()) * before.GetHeight() * 3), 0);

  // A press and release with no motion between is a click, and it opens the menu.
  mouse(wxEVT_RIGHT_DOWN, start);
  mouse(wxEVT_RIGHT_UP, start);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], (std::vector<std::string>{"Find vertex...", "Export as PNG...", "Export SVG"}))
      << "1061-1063 wait for selected nodes";
  // With nothing selected, the popup's answer does not reach the handler.
  EXPECT_FALSE(partitioned);

  // The earlier drag turned the camera, so it settles before nodeAt projects node 2.
  view().settleCamera();
  click(nodeAt(2));
  ASSERT_EQ(selectedNodes(), 1u);
  mouse(wxEVT_RIGHT_DOWN, start);
  mouse(wxEVT_RIGHT_UP, start);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1], (std::vector<std::string>{"Find vertex...", "Export as PNG...", "Export SVG",
                                                "Node Partition from Selection"}));
  // Once node 2 is selected, the same answer reaches the handler.
  EXPECT_TRUE(partitioned);
}

TEST_F(NetworkViewInteractionTest, GesturesWithoutMotionsAndMenusClosedByAPressLeaveTheViewAnswering) {
  int menus = 0;
  // The popup acts as a menu closed by a right press outside it. It sends that press itself and
  // clears rightHeld, since the release never reaches the view. It answers wxID_NONE, so nothing
  // is chosen.
  const_cast<NetworkViewInteraction&>(view().interaction()).setMenuPopup([&](wxMenu&, wxPoint at) {
    ++menus;
    mouse(wxEVT_RIGHT_DOWN, at + wxPoint(50, 50));  // the press that closes the menu; the menu takes its release
    rightHeld = false;
    return int(wxID_NONE);
  });
  const wxPoint start(320, 240);
  const wxImage before = view().capture();
  // The release comes 40 pixels from the press with no motion events between, and the view still
  // treats the gesture as a drag.
  mouse(wxEVT_RIGHT_DOWN, start);
  mouse(wxEVT_RIGHT_UP, start + wxPoint(40, 5));
  const wxImage after = view().capture();
  ASSERT_TRUE(before.IsOk() && after.IsOk());
  EXPECT_NE(
      std::memcmp(before.GetData(), after.GetData(), size_t(before.GetWidth()) * before.GetHeight() * 3), 0)
      << "a right drag without motions turns the picture";
  EXPECT_EQ(menus, 0);

  // A motionless right click opens the menu once, and the press sent from inside the popup must
  // not leave the state machine waiting for a release.
  mouse(wxEVT_RIGHT_DOWN, start);
  mouse(wxEVT_RIGHT_UP, start);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(view().interaction().machine().stateName(), L"Ready to Render") << "no button left half-pressed";

  view().settleCamera();
  // A left press and release far apart with no motions between selects everything in their
  // rectangle, all three nodes. The plain click that follows replaces that with node 2.
  mouse(wxEVT_LEFT_DOWN, nodeAt(1) - wxPoint(30, 30));
  mouse(wxEVT_LEFT_UP, nodeAt(3) + wxPoint(30, 30));
  EXPECT_EQ(selectedNodes(), 3u) << "a left drag without motions selects its rectangle";
  click(nodeAt(2));
  EXPECT_EQ(selectedNodes(), 1u);
}

TEST_F(NetworkViewInteractionTest, RestingOnANodeShowsItsNumberAndLabelAndMotionHidesThem) {
  const HoverInfo& hover = view().interaction().hoverWindow();
  mouse(wxEVT_MOTION, nodeAt(3));
  // The hover window appears only after the pointer rests, so events are yielded for up to 400
  // passes of 10 ms.
  for (int pass = 0; pass < 400 && !hover.IsShown(); ++pass) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  ASSERT_TRUE(hover.IsShown());
  // The hover window's first child holds the text: the node number, then the label on its own
  // line.
  const auto* text = dynamic_cast<const wxStaticText*>(hover.GetChildren().front());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetLabel().ToStdWstring(), L"Node: 3\nc");
  // Checked at once, without yielding: a one-pixel motion hides the window straight away.
  mouse(wxEVT_MOTION, nodeAt(3) + wxPoint(1, 0));
  EXPECT_FALSE(hover.IsShown());
}

}  // namespace
