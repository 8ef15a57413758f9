/*
 * Tests NetworkViewState::command, which takes a command id and an int value, plus node positions
 * for Expand View, and returns whether it handled the id. Each row starts from a fresh state, so a
 * check shows the effect of one command on the defaults. Camera commands go to the state's
 * ViewCamera. Plane commands add planes facing the camera and remove all of them. orbit turns the
 * camera about its target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "tests/view/MathExpectations.h"
#include "view/NetworkViewState.h"

TEST(ViewCommands, TogglesAndRadioToolsSetTheirFields) {
  struct Row {
    int id;
    int value;
    std::function<bool(const NetworkViewState&)> holds;
  } rows[] = {
      {CMD_MOVE, 0, [](const NetworkViewState& s) { return s.tool == CMD_MOVE; }},
      {CMD_SCALE, 0, [](const NetworkViewState& s) { return s.tool == CMD_SCALE; }},
      {CMD_PLANES_VISIBLE, 0, [](const NetworkViewState& s) { return !s.settings.planesVisible; }},
      {CMD_NODES, 0, [](const NetworkViewState& s) { return !s.settings.nodesVisible; }},
      {CMD_EDGES, 0, [](const NetworkViewState& s) { return !s.settings.edgesVisible; }},
      {CMD_LABELS, 1, [](const NetworkViewState& s) { return s.settings.labelsVisible; }},
      {CMD_NAVIGATION_MAP, 0, [](const NetworkViewState& s) { return !s.settings.navigationMapVisible; }},
      {CMD_FADE_WITH_DEPTH, 1, [](const NetworkViewState& s) { return s.settings.fadeWithDepth; }},
      {CMD_SELECT_NODES, 0, [](const NetworkViewState& s) { return !s.selectNodes; }},
      {CMD_SELECT_EDGES, 0, [](const NetworkViewState& s) { return !s.selectEdges; }},
      {1023, 0, [](const NetworkViewState& s) { return s.selectionMode == 1023; }},
      {CMD_SELECTION_INTERSECT, 0, [](const NetworkViewState& s) { return s.selectionMode == 1025; }},
      {CMD_BACKGROUND_INTENSITY, 0,
       [](const NetworkViewState& s) { return s.settings.backgroundIntensity == 0.0f; }},
      {CMD_BACKGROUND_INTENSITY, 10,
       [](const NetworkViewState& s) { return s.settings.backgroundIntensity == 1.0f; }},
  };
  // Radio tools store their command id: the selection mode becomes 1023 for id 1023 and 1025 for
  // CMD_SELECTION_INTERSECT. The background intensity goes from 0 at value 0 to 1 at value 10.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.value));
    NetworkViewState state;
    EXPECT_TRUE(state.command(row.id, row.value));
    EXPECT_TRUE(row.holds(state));
  }
  NetworkViewState state;
  // Ids that command does not handle return false.
  EXPECT_FALSE(state.command(1031, 1));
  EXPECT_FALSE(state.command(1002, 1));
}

TEST(ViewCommands, SlidersSetPositionAndFactor) {
  const std::pair<int, float> positions[] = {{-100, 0.01f}, {0, 1.0f}, {100, 100.0f}};
  for (const auto& [position, factor] : positions) {
    SCOPED_TRACE(position);
    NetworkViewState state;
    // All three sliders use the same factor, 10^(position / 50); -100 gives 0.01 and 100 gives
    // 100.
    state.command(CMD_NODE_SIZE, position);
    state.command(CMD_EDGE_WIDTH, position);
    state.command(CMD_LABEL_SIZE, position);
    EXPECT_EQ(state.settings.nodeSizeSlider, position);
    EXPECT_NEAR(state.settings.nodeSizeFactor, factor, factor * 1e-5f);
    EXPECT_NEAR(state.settings.edgeWidthFactor, factor, factor * 1e-5f);
    EXPECT_NEAR(state.settings.labelSizeFactor, factor, factor * 1e-5f);
  }
}

TEST(ViewCommands, ZoomCommandsHalveDoubleAndRestoreTheFocusDistance) {
  NetworkViewState state;
  // Zoom In halves 50 to 25, two Zoom Outs double that to 100, and Zoom Default restores 50.
  state.command(CMD_ZOOM_IN, 0);
  EXPECT_FLOAT_EQ(state.camera.focusDistance(), 25.0f);
  state.command(CMD_ZOOM_OUT, 0);
  state.command(CMD_ZOOM_OUT, 0);
  EXPECT_FLOAT_EQ(state.camera.focusDistance(), 100.0f);
  state.command(CMD_ZOOM_DEFAULT, 0);
  EXPECT_FLOAT_EQ(state.camera.focusDistance(), 50.0f);
  EXPECT_TRUE(nearlyEqual(state.camera.destination().origin, glm::vec3(0, 0, 50)));
}

TEST(ViewCommands, ExpandViewFramesTheNodes) {
  NetworkViewState state;
  // The nodes at x -5 and 5 centre the target on the origin and bring the camera closer than 50.
  state.command(CMD_EXPAND_VIEW, 0, {{-5, 0, 0}, {5, 0, 0}});
  EXPECT_TRUE(nearlyEqual(state.camera.target(), glm::vec3(0, 0, 0)));
  EXPECT_LT(state.camera.focusDistance(), 50.0f);
}

TEST(ViewCommands, AddedPlanesFaceTheCameraAtTheFocusDistanceAndAllGoAtOnce) {
  NetworkViewState state;
  // The default camera is at (0, 0, 50) looking down -z with focus distance 50, so each plane goes
  // to the origin.
  state.command(CMD_ADD_PLANE, 0);
  state.command(CMD_ADD_PLANE, 0);
  ASSERT_EQ(state.planes.size(), 2u);
  EXPECT_TRUE(nearlyEqual(state.planes[0].position, glm::vec3(0, 0, 0)));
  // The disc lies in its YZ plane: its normal (X) turns towards the camera's axis.
  const glm::vec3 normal = glm::vec3(state.planes[0].rotation * glm::vec4(1, 0, 0, 0));
  // The camera looks along z, so the turned normal must lie along z, in either sign.
  EXPECT_NEAR(std::fabs(normal.z), 1.0f, 1e-5f);
  state.command(CMD_REMOVE_PLANES, 0);
  EXPECT_TRUE(state.planes.empty());
}

TEST(ViewCommands, AddPlaneGoesToThePivotsDepthWhenThereIsOne) {
  const struct {
    const char* name;
    bool pivotVisible;
    glm::vec3 pivot;
    glm::vec3 position;
  } cases[] = {
      {"no pivot: the focus distance ahead", false, {3, 4, -20}, {0, 0, 0}},
      {"the pivot's depth along the view", true, {3, 4, -20}, {0, 0, -20}},
      {"a pivot behind the camera", true, {0, 0, 60}, {0, 0, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkViewState state;
    state.pivotVisible = c.pivotVisible;
    state.pivot = c.pivot;
    // A visible pivot gives the plane the pivot's depth along the view axis. From (0, 0, 50)
    // looking down -z, the pivot (3, 4, -20) is 70 ahead, so the plane goes to (0, 0, -20). A
    // pivot at z 60, 10 behind the camera, is not clamped.
    state.command(CMD_ADD_PLANE, 0);
    ASSERT_EQ(state.planes.size(), 1u);
    EXPECT_TRUE(nearlyEqual(state.planes[0].position, c.position)) << glm::to_string(state.planes[0].position);
  }
}

TEST(ViewCommands, PutPivotIntoCenterTurnsToThePivotWhenThereIsOne) {
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    NetworkViewState state;
    state.pivot = {10, 0, 0};
    state.pivotVisible = visible;
    state.command(CMD_PUT_PIVOT_INTO_CENTER, 0);
    // Without a visible pivot, the target is the origin. In both cases the camera ends 50 from its
    // target.
    EXPECT_TRUE(nearlyEqual(state.camera.target(), visible ? state.pivot : glm::vec3(0.0f)));
    EXPECT_NEAR(glm::length(state.camera.destination().origin - state.camera.target()), 50.0f, 1e-3f);
  }
}

TEST(ViewCommands, OrbitKeepsTheDistanceToTheTarget) {
  NetworkViewState state;
  // The orbit keeps the target at 50 and at the centre of a 640 x 480 picture. It moves the camera
  // and the destination together, so no easing is left.
  state.orbit(0.7f, -0.3f);
  EXPECT_NEAR(glm::length(state.camera.camera().origin - state.camera.target()), 50.0f, 1e-3f);
  const glm::vec3 centre = project(state.viewProjection(640, 480), state.camera.target());
  EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
  EXPECT_FALSE(state.camera.moving()) << "the destination follows the camera";
}
