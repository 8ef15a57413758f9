/*
 * Checks moveCameraByKey on a fresh ViewCamera. Each row turns one key press into a translation or
 * rotation of the camera frame, scaled by the tick count, while the destination moves with it. Tab
 * with a pivot instead starts an animated turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/MathExpectations.h"
#include "view/CameraKeys.h"
#include "view/ViewCamera.h"

// The camera starts at (0, 0, 50) looking along -Z with +Y up.
TEST(CameraKeys, EachKeyMovesOrTurnsTheCameraByItsStepPerTick) {
  // Worked steps from the rows: 'A' moves 0.2 along forward per tick, so 2.5 ticks give z = 50 −
  // 0.5. Q and E roll the up vector by 0.02 rad per tick. 314 and 316 yaw forward by 0.01 rad per
  // tick in opposite directions. 315 pitches forward and up together. Z changes nothing.
  const struct {
    int key;
    float ticks;
    glm::vec3 origin, forward, up;
  } rows[] = {
      {'A', 1.0f, {0, 0, 49.8f}, {0, 0, -1}, {0, 1, 0}},
      {'A', 2.5f, {0, 0, 49.5f}, {0, 0, -1}, {0, 1, 0}},
      {'Y', 1.0f, {0, 0, 50.2f}, {0, 0, -1}, {0, 1, 0}},
      {'W', 1.0f, {0, 0.2f, 50}, {0, 0, -1}, {0, 1, 0}},
      {'S', 1.0f, {0, -0.2f, 50}, {0, 0, -1}, {0, 1, 0}},
      {'X', 1.0f, {-0.2f, 0, 50}, {0, 0, -1}, {0, 1, 0}},
      {'C', 1.0f, {0.2f, 0, 50}, {0, 0, -1}, {0, 1, 0}},
      {'Q', 1.0f, {0, 0, 50}, {0, 0, -1}, {std::sin(0.02f), std::cos(0.02f), 0}},
      {'E', 1.0f, {0, 0, 50}, {0, 0, -1}, {-std::sin(0.02f), std::cos(0.02f), 0}},
      {314, 1.0f, {0, 0, 50}, {-std::sin(0.01f), 0, -std::cos(0.01f)}, {0, 1, 0}},
      {316, 2.0f, {0, 0, 50}, {std::sin(0.02f), 0, -std::cos(0.02f)}, {0, 1, 0}},
      {315, 1.0f, {0, 0, 50}, {0, std::sin(0.01f), -std::cos(0.01f)}, {0, std::cos(0.01f), std::sin(0.01f)}},
      {'Z', 1.0f, {0, 0, 50}, {0, 0, -1}, {0, 1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.key) + " x" + std::to_string(row.ticks));
    ViewCamera camera;
    moveCameraByKey(camera, row.key, row.ticks, std::nullopt);
    EXPECT_TRUE(nearlyEqual(camera.camera().origin, row.origin));
    EXPECT_TRUE(nearlyEqual(camera.camera().forward, row.forward));
    EXPECT_TRUE(nearlyEqual(camera.camera().up, row.up));
    EXPECT_FALSE(camera.moving()) << "the destination follows";
  }
}

TEST(CameraKeys, TabTurnsTowardsThePivot) {
  ViewCamera camera;
  // The pivot lies 50 units along +X from the camera, so the turn aims forward at (1, 0, 0). The
  // current frame does not jump; only the destination changes.
  moveCameraByKey(camera, 9, 1.0f, glm::vec3(50, 0, 50));
  EXPECT_TRUE(nearlyEqual(camera.camera().origin, glm::vec3(0, 0, 50)));
  EXPECT_TRUE(camera.moving());
  EXPECT_TRUE(nearlyEqual(camera.destination().forward, glm::vec3(1, 0, 0)));
}
