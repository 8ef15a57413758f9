/*
 * Tests the mouse-drag helpers against the projection of a new network view. It covers window and
 * NDC conversion, rays under the mouse, and points held to an axis or a plane. It also covers
 * planar offsets and the scale and rotation amounts a drag yields. Degenerate and non-finite input
 * must give finite, neutral results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <limits>

#include "MathExpectations.h"
#include "view/DragGeometry.h"
#include "view/NetworkViewState.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// The camera of a new view: at (0, 0, 50) looking at the origin, 640 × 480 pixels.
DragView newView() {
  NetworkViewState state;
  return {
      state.camera.camera(), NetworkViewState::kFovY, {640.0f, 480.0f}, state.viewProjection(640.0f, 480.0f)};
}

// Dereferences the optional from toWindow, so only points in front of the camera may be passed.
glm::vec2 seen(const DragView& view, const glm::vec3& point) { return *toWindow(view, point); }
}  // namespace

TEST(DragGeometry, WindowPointsAndRaysMatchTheProjection) {
  const DragView view = newView();
  EXPECT_EQ(toNdc({320, 240}, view.viewport), glm::vec2(0, 0));
  // Window y grows downwards while NDC y grows upwards, so the top-left pixel maps to (−1, 1).
  EXPECT_EQ(toNdc({0, 0}, view.viewport), glm::vec2(-1, 1));
  EXPECT_EQ(toNdc({640, 480}, view.viewport), glm::vec2(1, -1));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(seen(view, {0, 0, 0}), glm::vec2(320, 240), 1e-3f)));
  // z = 60 is 10 units past the camera at z = 50, so no pixel exists.
  EXPECT_FALSE(toWindow(view, {0, 0, 60})) << "behind the camera";
  for (const glm::vec3 point : {glm::vec3(5, 0, 0), glm::vec3(-3, 4, 0), glm::vec3(2, -7, 10)}) {
    SCOPED_TRACE(glm::to_string(point));
    const Ray ray = mouseRay(view, seen(view, point));
    const glm::vec3 towards = point - ray.origin;
    // Directions are compared after normalising, since the ray's direction need not be a unit
    // vector.
    EXPECT_TRUE(nearlyEqual(glm::normalize(ray.direction), glm::normalize(towards), 1e-4f));
  }
}

TEST(DragGeometry, PointsFollowTheMouseOnAxesAndPlanes) {
  const DragView view = newView();
  // The X axis through the pivot (1, 2, 0) is horizontal on screen, so a mouse 30 pixels lower
  // still gives the axis point (4, 2, 0) nearest the ray. The axis vector's length (3y) does not
  // change the result. An axis pointing at the camera, a plane containing the view direction, or a
  // pivot behind the camera each give back the pivot. planarOffset works on the plane through the
  // pivot facing the camera: at z = 25 it gives (2, 1, 0).
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1), pivot(1, 2, 0);
  const struct {
    const char* name;
    glm::vec3 got, expected;
  } cases[] = {
      {"on the X axis", pointOnAxis(view, pivot, x, seen(view, {4, 2, 0})), {4, 2, 0}},
      {"beside the X axis: the nearest axis point",
       pointOnAxis(view, pivot, x, seen(view, {4, 2, 0}) + glm::vec2(0, 30)),
       {4, 2, 0}},
      {"on the Y axis, long", pointOnAxis(view, pivot, 3.0f * y, seen(view, {1, -6, 0})), {1, -6, 0}},
      {"the Z axis seen end-on: the pivot", pointOnAxis(view, {0, 0, 0}, z, {400, 100}), {0, 0, 0}},
      {"a pivot behind the camera", pointOnAxis(view, {0, 0, 80}, x, {400, 100}), {0, 0, 80}},
      {"on the plane facing the camera", pointOnPlane(view, pivot, z, seen(view, {-3, 5, 0})), {-3, 5, 0}},
      {"a plane seen edge-on: the pivot", pointOnPlane(view, {0, 0, 0}, x, {320, 240}), {0, 0, 0}},
      {"planar move",
       planarOffset(view, {0, 0, 0}, seen(view, {1, 1, 0}), seen(view, {4, -1, 0})),
       {3, -2, 0}},
      {"planar move, nearer pivot",
       planarOffset(view, {0, 0, 25}, seen(view, {0, 0, 25}), seen(view, {2, 1, 25})),
       {2, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(nearlyEqual(c.got, c.expected, 1e-3f));
  }
}

TEST(DragGeometry, ScaleFactorsAndAnglesAreFiniteEverywhere) {
  // scaleFactor(a, b) is b / a, e.g. 4 / 2 = 2, but a near-zero a or an infinite b gives 1.
  // rotationAngle(pivot, start, current, axis) counts round the axis, so reversing the axis turns
  // π/2 into 3π/2. A point on the pivot, or a NaN point, gives 0.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  const struct {
    const char* name;
    float got, expected;
  } cases[] = {
      {"scale twice", scaleFactor(2, 4), 2},
      {"scale through the centre mirrors", scaleFactor(2, -2), -1},
      {"grabbed at the centre: no scale", scaleFactor(0, 3), 1},
      {"grabbed next to the centre", scaleFactor(1e-9f, 1), 1},
      {"an infinite offset", scaleFactor(2, inf), 1},
      {"a quarter turn", rotationAngle({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 1}), kPi / 2},
      {"the other way round the axis", rotationAngle({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, -1}),
       3 * kPi / 2},
      {"half a turn", rotationAngle({1, 1, 1}, {2, 1, 1}, {-3, 1, 1}, {0, 0, 1}), kPi},
      {"no turn", rotationAngle({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 0, 1}), 0},
      // The unit directions' dot product rounds above 1 here: acos would give NaN.
      {"nearly no turn", rotationAngle({0, 0, 0}, {0.6f, 0.8f, 0}, {0.6000001f, 0.8f, 0}, {0, 0, 1}), 0},
      {"current point on the pivot", rotationAngle({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}), 0},
      {"start point on the pivot", rotationAngle({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0},
      {"a NaN point", rotationAngle({0, 0, 0}, {1, 0, 0}, {nan, 0, 0}, {0, 0, 1}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got, c.expected, 1e-3f);
  }
}

TEST(DragGeometry, PlanarRotationTurnsWithTheMouseAroundThePivot) {
  const DragView view = newView();
  // Each mouse point is the screen position of a point 2 units from the pivot along x or y.
  const glm::vec2 right = seen(view, {2, 0, 0}), up = seen(view, {0, 2, 0}), left = seen(view, {-2, 0, 0});
  EXPECT_NEAR(planarRotationAngle(view, {0, 0, 0}, right, up), -kPi / 2, 1e-4f)
      << "a quarter turn anticlockwise on screen: clockwise about the forward direction";
  // Half a turn may come out as +π or −π, so only its magnitude is checked.
  EXPECT_NEAR(std::fabs(planarRotationAngle(view, {0, 0, 0}, right, left)), kPi, 1e-4f);
  EXPECT_EQ(planarRotationAngle(view, {0, 0, 0}, right, right), 0.0f);
  EXPECT_EQ(planarRotationAngle(view, {0, 0, 80}, right, up), 0.0f) << "a pivot behind the camera";
}
