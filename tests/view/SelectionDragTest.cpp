/*
 * Tests the transforms applied to selected nodes, the interactive drag that turns mouse motion
 * into such a transform, and the undo history and position writing that commit the result. Drag
 * cases name world points and convert them to window coordinates through the same view, so each
 * expected position follows from the world geometry. Flags mark the first and last nodes as
 * selected, and the transform and drag tests check that the middle node never moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathExpectations.h"
#include "model/Network.h"
#include "view/NetworkViewState.h"
#include "view/NodeMoveHistory.h"
#include "view/NodeTransforms.h"
#include "view/SelectionDrag.h"

namespace {
// Builds the drag view from the state's camera, with a 640 × 480 viewport and the view-projection
// for that size, so window points and world points agree.
DragView viewOf(const NetworkViewState& state) {
  return {
      state.camera.camera(), NetworkViewState::kFovY, {640.0f, 480.0f}, state.viewProjection(640.0f, 480.0f)};
}

// Dereferences without a check, so every point passed here must project into the window.
glm::vec2 seen(const DragView& view, const glm::vec3& point) { return *toWindow(view, point); }

// Nodes 1 and 3 of (-5, 0, 0), (0, 0, 0), (5, 0, 0) selected; the pivot at their centroid.
const std::vector<glm::vec3> kNodes{{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
const std::vector<uint8_t> kSelected{1, 0, 1};
}  // namespace

// Only selected nodes change, and a degenerate transform (a zero axis, a NaN offset or a zero
// normal) leaves them where they were. For example, the quarter turn through (5, 0, 0) takes (-5,
// 0, 0), which lies 10 to the pivot's left, to (5, -10, 0); doubling X about x = 1 takes -5 to 1 +
// 2 × (-6) = -11.
TEST(NodeTransforms, MoveOnlyTheSelectedNodesAndKeepThemFinite) {
  const float nan = std::nanf("");
  const struct {
    const char* name;
    glm::mat4 transform;
    glm::vec3 first, last;
  } cases[] = {
      {"translation", translation({1, 2, 3}), {-4, 2, 3}, {6, 2, 3}},
      {"quarter turn about Z through (5, 0, 0)",
       rotationAbout(1.5707963f, {0, 0, 1}, {5, 0, 0}),
       {5, -10, 0},
       {5, 0, 0}},
      {"turn about a zero axis: none", rotationAbout(1.0f, {0, 0, 0}, {0, 0, 0}), {-5, 0, 0}, {5, 0, 0}},
      {"twice as wide along X about (1, 0, 0)", scalingAlong(0, 2.0f, {1, 0, 0}), {-11, 0, 0}, {9, 0, 0}},
      {"scaling along Y leaves X", scalingAlong(1, 3.0f, {0, 1, 0}), {-5, -2, 0}, {5, -2, 0}},
      {"a NaN translation leaves the nodes", translation({nan, 0, 0}), {-5, 0, 0}, {5, 0, 0}},
      {"onto the plane x = 1", projectionOnto({1, 7, 7}, {3, 0, 0}), {1, 0, 0}, {1, 0, 0}},
      {"onto the plane x = y", projectionOnto({0, 0, 0}, {1, -1, 0}), {-2.5f, -2.5f, 0}, {2.5f, 2.5f, 0}},
      {"onto a plane of no normal: nowhere", projectionOnto({1, 2, 3}, {0, 0, 0}), {-5, 0, 0}, {5, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Projecting (-5, 0, 0) onto x = y moves it along (1, -1, 0) to (-2.5, -2.5, 0).
    const std::vector<glm::vec3> moved = transformSelected(kNodes, kSelected, c.transform);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_TRUE(nearlyEqual(moved[0], c.first, 1e-4f));
    EXPECT_EQ(moved[1], kNodes[1]) << "not selected";
    EXPECT_TRUE(nearlyEqual(moved[2], c.last, 1e-4f));
  }
}

// The pivot passed in is the origin, which is also the selected nodes' centroid. A move follows
// the mouse only along its constraint, so pressing at (0.5, 1, 0) and reaching (-1, 4, 0) along Y
// moves by 3. A scale uses the ratio of distances from the pivot, 4 / 2 = 2, and going from (2, 0,
// 0) to (0, 3, 0) turns a quarter.
TEST(SelectionDrag, EachKindMovesTheSelectedNodesWithTheMouse) {
  NetworkViewState state;
  const DragView view = viewOf(state);
  const struct {
    const char* name;
    DragKind kind;
    int axis;
    glm::vec3 press, to;  // points seen under the mouse
    glm::vec3 pivot, first, last;
  } cases[] = {
      {"along X", DragKind::AXIS_MOVE, 0, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}, {-3, 0, 0}, {7, 0, 0}},
      {"along Y, beside the axis",
       DragKind::AXIS_MOVE,
       1,
       {0.5f, 1, 0},
       {-1, 4, 0},
       {0, 3, 0},
       {-5, 3, 0},
       {5, 3, 0}},
      {"in the screen plane",
       DragKind::PLANAR_MOVE,
       0,
       {2, 2, 0},
       {3, -1, 0},
       {1, -3, 0},
       {-4, -3, 0},
       {6, -3, 0}},
      {"scale twice along X", DragKind::SCALE, 0, {2, 0, 0}, {4, 0, 0}, {0, 0, 0}, {-10, 0, 0}, {10, 0, 0}},
      {"scale grabbed at the pivot: no change",
       DragKind::SCALE,
       0,
       {0, 0, 0},
       {4, 0, 0},
       {0, 0, 0},
       {-5, 0, 0},
       {5, 0, 0}},
      {"scale along Z seen end-on: no change",
       DragKind::SCALE,
       2,
       {0, 0, 0},
       {4, 3, 0},
       {0, 0, 0},
       {-5, 0, 0},
       {5, 0, 0}},
      {"a quarter turn about Z",
       DragKind::ROTATION,
       2,
       {2, 0, 0},
       {0, 3, 0},
       {0, 0, 0},
       {0, -5, 0},
       {0, 5, 0}},
      {"a quarter turn on screen",
       DragKind::PLANAR_ROTATION,
       0,
       {2, 0, 0},
       {0, 3, 0},
       {0, 0, 0},
       {0, -5, 0},
       {0, 5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionDrag drag;
    drag.begin(c.kind, c.axis, view, seen(view, c.press), {0, 0, 0}, kNodes, kSelected);
    drag.dragTo(view, seen(view, c.to));
    EXPECT_TRUE(nearlyEqual(drag.pivot(), c.pivot, 1e-3f));
    const std::vector<glm::vec3> shown = drag.shownPositions();
    EXPECT_TRUE(nearlyEqual(shown[0], c.first, 1e-3f));
    EXPECT_EQ(shown[1], kNodes[1]);
    EXPECT_TRUE(nearlyEqual(shown[2], c.last, 1e-3f));
    // A committed move lists vertices 1 and 3, the selected nodes counted from one, with their
    // positions before and after. A drag that changed nothing commits an empty move.
    const NodeMove move = drag.move();
    if (shown[0] == kNodes[0] && shown[2] == kNodes[2]) {
      EXPECT_TRUE(move.vertices.empty());
      continue;
    }
    EXPECT_EQ(move.vertices, (std::vector<int>{1, 3}));
    EXPECT_EQ(move.before, (std::vector<glm::vec3>{kNodes[0], kNodes[2]}));
    EXPECT_EQ(move.after, (std::vector<glm::vec3>{shown[0], shown[2]}));
  }
}

// A zero-size viewport, or a camera sitting on the pivot, must leave the pivot, angle, scale and
// committed positions finite for every drag kind.
TEST(SelectionDrag, DegenerateViewsCommitNoNaN) {
  NetworkViewState state;
  DragView empty = viewOf(state);
  empty.viewport = {0.0f, 0.0f};
  DragView atThePivot = viewOf(state);
  atThePivot.camera.origin = {0, 0, 0};
  const struct {
    const char* name;
    const DragView& view;
  } views[] = {{"a viewport of no size", empty}, {"the camera at the pivot", atThePivot}};
  for (const auto& v : views) {
    for (DragKind kind : {DragKind::AXIS_MOVE, DragKind::PLANAR_MOVE, DragKind::SCALE, DragKind::ROTATION,
                          DragKind::PLANAR_ROTATION}) {
      SCOPED_TRACE(std::string(v.name) + ", kind " + std::to_string(int(kind)));
      SelectionDrag drag;
      drag.begin(kind, 0, v.view, {10, 20}, {0, 0, 0}, kNodes, kSelected);
      drag.dragTo(v.view, {300, 200});
      EXPECT_TRUE(finite(drag.pivot()));
      EXPECT_TRUE(std::isfinite(drag.sweptAngle()) && std::isfinite(drag.scale()));
      for (const glm::vec3& p : drag.move().after) EXPECT_TRUE(finite(p));
    }
  }
}

// Undo returns the newest remaining move, and redo returns the most recently undone one. Recording
// a new move drops everything undone, and clear empties both sides.
TEST(NodeMoveHistory, UndoAndRedoStepThroughTheMovesInOrder) {
  NodeMoveHistory history;
  EXPECT_EQ(history.undo(), nullptr);
  EXPECT_EQ(history.redo(), nullptr);
  history.record({{1}, {{0, 0, 0}}, {{1, 0, 0}}});
  history.record({{1}, {{1, 0, 0}}, {{2, 0, 0}}});
  // The first undo takes back the second move, so the next undo returns the first move, whose
  // after is (1, 0, 0).
  ASSERT_NE(history.undo(), nullptr);
  const NodeMove* first = history.undo();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->after[0], glm::vec3(1, 0, 0));
  EXPECT_FALSE(history.canUndo());
  const NodeMove* again = history.redo();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->after[0], glm::vec3(1, 0, 0));
  history.record({{2}, {{0, 0, 0}}, {{0, 5, 0}}});
  EXPECT_FALSE(history.canRedo()) << "a new move drops the undone ones";
  EXPECT_EQ(history.undo()->vertices, std::vector<int>{2});
  EXPECT_EQ(history.undo()->vertices, std::vector<int>{1});
  history.clear();
  EXPECT_FALSE(history.canUndo() || history.canRedo());
}

// Writing into a network without coordinate arrays creates all three. Vertex 2's NaN position is
// not written and reads as zero, and vertex 3 gets its position even though it is listed last. The
// rows check only vertices 1 to 3, so the entries for 4 and 0 must not disturb them.
TEST(NodeMoveHistory, WritingPositionsCreatesCoordinatesAndLeavesOutWhatCannotBeWritten) {
  Network network(3);
  const float nan = std::nanf("");
  writePositions(network, {1, 2, 4, 0, 3}, {{1, 2, 3}, {nan, 5, 6}, {7, 7, 7}, {8, 8, 8}, {-1, -2, -3}});
  ASSERT_TRUE(network.x && network.y && network.z);
  const struct {
    int vertex;
    glm::vec3 expected;
  } rows[] = {{1, {1, 2, 3}}, {2, {0, 0, 0}}, {3, {-1, -2, -3}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.vertex);
    EXPECT_EQ(glm::vec3((*network.x)[row.vertex], (*network.y)[row.vertex], (*network.z)[row.vertex]),
              row.expected);
  }
}
