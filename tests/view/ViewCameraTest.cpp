/*
 * Tests ViewCamera, which holds a current frame, a destination frame, a target and a focus
 * distance. Zooming, lookAtTarget and expandView set the destination, and each call to
 * easeTowardsDestination moves the current frame part of the way there until it returns false.
 * expectSoundDestination checks what every operation must leave: finite unit vectors, up
 * orthogonal to forward, and the target focusDistance ahead. Further tests feed in NaN, infinities
 * and extreme floats and require finite frames afterwards. The last test covers sliderFactor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "MathExpectations.h"
#include "view/DisplaySettings.h"
#include "view/Frustum.h"
#include "view/ViewCamera.h"

namespace {

// The vertical field of view in radians, passed both to expandView and to Frustum::setPerspective
// so that the fit test projects the nodes with the same view.
const float kFovY = 0.61086524f;

ViewCamera cameraAt(const CameraFrame& frame) {
  ViewCamera camera;
  camera.camera() = frame;
  // Syncing makes the destination start as the same frame, so an operation starts from this frame.
  camera.syncDestination();
  return camera;
}

// The destination is a usable frame at the focus distance from the target.
void expectSoundDestination(const ViewCamera& camera) {
  const CameraFrame& d = camera.destination();
  for (const glm::vec3& v : {d.origin, d.forward, d.up, camera.target()})
    EXPECT_TRUE(finite(v)) << glm::to_string(v);
  EXPECT_NEAR(glm::length(d.forward), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(d.up), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(d.up, d.forward), 0.0f, 1e-5f);
  // The target must lie focusDistance along forward from the destination's origin.
  EXPECT_TRUE(nearlyEqual(d.origin + d.forward * camera.focusDistance(), camera.target(), 1e-3f));
}

}  // namespace

TEST(ViewCamera, StartsFiftyUnitsBackLookingAtTheOrigin) {
  const ViewCamera camera;
  EXPECT_TRUE(nearlyEqual(camera.camera().origin, {0, 0, 50}));
  EXPECT_TRUE(nearlyEqual(camera.camera().forward, {0, 0, -1}));
  EXPECT_TRUE(nearlyEqual(camera.target(), {0, 0, 0}));
  EXPECT_EQ(camera.focusDistance(), 50.0f);
  EXPECT_FALSE(camera.moving());
}

TEST(ViewCamera, ZoomStaysWithinItsLimits) {
  const struct {
    const char* name;
    std::vector<float> factors;
    float focusDistance;
  } cases[] = {
      {"zoom in", {0.5f}, 25.0f},
      {"zoom in to the nearest", {0.5f, 0.5f, 0.5f}, 7.0f},
      {"zoom in at the nearest", {0.5f, 0.5f, 0.5f, 0.5f}, 7.0f},
      {"zoom out", {2.0f}, 100.0f},
      {"zoom out from 8000", {160.0f, 2.0f}, 10000.0f},
      {"wheel in and out", {1.06f, 1 / 1.06f}, 50.0f},
      {"factor 1", {1.0f}, 50.0f},
  };
  // Zoom multiplies the focus distance, which is kept within 7 and 10000. For example, 50 * 0.5^3
  // = 6.25 is raised to 7, and 50 * 160 * 2 = 16000 is cut to 10000. The wheel steps 1.06 and 1 /
  // 1.06 return to 50.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewCamera camera;
    for (float factor : c.factors) camera.zoomBy(factor);
    EXPECT_NEAR(camera.focusDistance(), c.focusDistance, 1e-3f);
    EXPECT_TRUE(nearlyEqual(camera.destination().origin, {0, 0, c.focusDistance}, 1e-3f));
  }
}

TEST(ViewCamera, ZoomDefaultRestoresTheDistanceAfterZoomingIn) {
  ViewCamera camera;
  camera.zoomBy(0.5f);
  // Two halvings give 12.5, shown with two decimals.
  camera.zoomBy(0.5f);
  EXPECT_EQ(camera.focusDistanceText(), "Focus distance: 12.50");
  camera.zoomDefault();
  EXPECT_EQ(camera.focusDistanceText(), "Focus distance: 50.00");
  EXPECT_TRUE(nearlyEqual(camera.destination().origin, {0, 0, 50}));
}

TEST(ViewCamera, LookAtTargetTurnsTowardsThePivotOrTheOrigin) {
  // The camera is at (30, 0, 40), 50 from the origin. Facing the origin gives forward -(30, 0, 40)
  // / 50 = (-0.6, 0, -0.8). With the pivot (30, 0, 0), the origin ends at (30, 0, 50), again 50
  // from its target.
  ViewCamera camera = cameraAt({{30, 0, 40}, {0, 0, -1}, {0, 1, 0}});
  camera.lookAtTarget(std::nullopt);
  expectSoundDestination(camera);
  EXPECT_TRUE(nearlyEqual(camera.destination().forward, {-0.6f, 0, -0.8f}));
  EXPECT_TRUE(nearlyEqual(camera.destination().origin, {30, 0, 40}));
  EXPECT_TRUE(nearlyEqual(camera.destination().up, {0, 1, 0}));

  camera.lookAtTarget(glm::vec3(30, 0, 0));
  expectSoundDestination(camera);
  EXPECT_TRUE(nearlyEqual(camera.destination().forward, {0, 0, -1}));
  EXPECT_TRUE(nearlyEqual(camera.destination().origin, {30, 0, 50}));
}

TEST(ViewCamera, StaysFiniteWhereNoDirectionIsDefined) {
  // From below, the origin lies straight along the up vector, so forward turns to (0, 1, 0). From
  // atOrigin the target is the camera itself, and forward stays (0, 0, -1).
  const CameraFrame below{{0, -10, 0}, {0, 0, -1}, {0, 1, 0}};
  const CameraFrame atOrigin{{0, 0, 0}, {0, 0, -1}, {0, 1, 0}};
  const struct {
    const char* name;
    CameraFrame frame;
    std::function<void(ViewCamera&)> operation;
    glm::vec3 forward;
  } cases[] = {
      {"target at the camera", atOrigin, [](ViewCamera& c) { c.lookAtTarget(std::nullopt); }, {0, 0, -1}},
      {"pivot at the camera", below, [](ViewCamera& c) { c.lookAtTarget(glm::vec3(0, -10, 0)); }, {0, 0, -1}},
      {"target along the up vector", below, [](ViewCamera& c) { c.lookAtTarget(std::nullopt); }, {0, 1, 0}},
      {"empty network", below, [](ViewCamera& c) { c.expandView({}, kFovY); }, {0, 1, 0}},
      {"every node at the camera",
       atOrigin,
       [](ViewCamera& c) {
         c.expandView({{0, 0, 0}, {0, 0, 0}}, kFovY);
       },
       {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewCamera camera = cameraAt(c.frame);
    c.operation(camera);
    expectSoundDestination(camera);
    EXPECT_TRUE(nearlyEqual(camera.destination().forward, c.forward));
    // The camera eases to the end, and the translation column of the final matrix must stay
    // finite.
    while (camera.easeTowardsDestination()) {
    }
    EXPECT_TRUE(finite(camera.camera().cameraMatrix()[3]));
  }
}

TEST(ViewCamera, ExpandViewOnOneNodeComesSevenUnitsClose) {
  ViewCamera camera;
  // A single node gives the nearest focus distance of 7. Seen from (0, 0, 50), the direction to
  // (3, 4, 5) is (3, 4, -45).
  camera.expandView({{3, 4, 5}}, kFovY);
  expectSoundDestination(camera);
  EXPECT_EQ(camera.focusDistance(), 7.0f);
  EXPECT_TRUE(nearlyEqual(camera.target(), {3, 4, 5}));
  EXPECT_TRUE(nearlyEqual(camera.destination().forward, glm::normalize(glm::vec3(3, 4, -45))));
}

TEST(ViewCamera, ExpandViewFitsTheNodesIntoTheFieldOfView) {
  ViewCamera camera;
  camera.expandView({{0, 5, 0}, {0, -5, 0}, {0, 0, 0}}, kFovY);
  expectSoundDestination(camera);
  EXPECT_TRUE(nearlyEqual(camera.target(), {0, 0, 0}));
  // The outer nodes lie on the upper and lower edges of the picture.
  Frustum frustum;
  // Aspect 1, so the vertical fit is checked directly: the nodes at y 5 and -5 land on the edges
  // +1 and -1.
  frustum.setPerspective(kFovY, 1.0f, 1.0f, 1000.0f);
  const glm::mat4 mvp = frustum.projection() * camera.destination().cameraMatrix();
  EXPECT_NEAR(project(mvp, {0, 5, 0}).y, 1.0f, 1e-4f);
  EXPECT_NEAR(project(mvp, {0, -5, 0}).y, -1.0f, 1e-4f);
}

TEST(ViewCamera, ExpandViewLeavesOutPositionsNotFiniteOrOutOfReachAndSaysHowMany) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    std::vector<glm::vec3> nodes;
    size_t skipped;
    glm::vec3 target;
  } cases[] = {
      {"NaN and infinity beside two nodes", {{-5, 0, 0}, {nan, 0, 0}, {5, 0, 0}, {0, inf, 0}, {0, 0, -inf}}, 3, {0, 0, 0}},
      {"nothing finite", {{nan, nan, nan}, {inf, 0, 0}}, 2, {0, 0, 0}},
      {"beyond reach", {{1, 2, 3}, {1e31f, 0, 0}, {0, -3e38f, 0}}, 2, {1, 2, 3}},
      {"every node finite", {{1, 2, 3}}, 0, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewCamera camera;
    // expandView returns the number of positions it left out. NaN, infinities and finite values as
    // large as 1e31 all count; with nothing usable, the target is the origin.
    EXPECT_EQ(camera.expandView(c.nodes, kFovY), c.skipped);
    expectSoundDestination(camera);
    EXPECT_TRUE(nearlyEqual(camera.target(), c.target));
  }
}

// Whatever the camera is given it stays finite, and Zoom Default then puts the
// target 50 units ahead of it.
TEST(ViewCamera, StaysFiniteWhateverItIsGivenAndZoomDefaultBringsThePictureBack) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float huge = 1e30f, largest = std::numeric_limits<float>::max();
  const struct {
    const char* name;
    std::function<void(ViewCamera&)> operation;
  } cases[] = {
      {"huge nodes", [=](ViewCamera& c) { c.expandView({{huge, 0, 0}, {-huge, huge, 0}, {0, 0, huge}}, kFovY); }},
      {"nodes at the end of the float range", [=](ViewCamera& c) { c.expandView({{largest, largest, 0}, {-largest, 0, 0}}, kFovY); }},
      {"one node far away", [=](ViewCamera& c) { c.expandView({{0, 0, 0}, {huge, huge, huge}}, kFovY); }},
      {"a pivot that is not a number", [=](ViewCamera& c) { c.lookAtTarget(glm::vec3(nan, 0, 0)); }},
      {"an infinite pivot", [=](ViewCamera& c) { c.lookAtTarget(glm::vec3(0, -inf, 0)); }},
      {"a pivot at the end of the float range", [=](ViewCamera& c) { c.lookAtTarget(glm::vec3(largest)); }},
      {"zoom factors", [=](ViewCamera& c) {
         for (float f : {nan, inf, 0.0f, -2.0f, huge, 1e-30f}) c.zoomBy(f);
       }},
      {"a camera moved to NaN", [=](ViewCamera& c) {
         c.camera().origin.x = nan;
         c.syncDestination();
       }},
      {"a camera turned to nothing", [=](ViewCamera& c) {
         c.camera().forward = glm::vec3(0.0f);
         c.camera().up = glm::vec3(inf);
         c.syncDestination();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewCamera camera;
    c.operation(camera);
    // The easing is capped at 300 steps, so a camera that never arrives cannot hang the test.
    for (int step = 0; step < 300 && camera.easeTowardsDestination(); ++step) {
    }
    const ViewCamera& settled = camera;
    for (const CameraFrame* frame : {&settled.camera(), &settled.destination()})
      for (const glm::vec3& v : {frame->origin, frame->forward, frame->up})
        EXPECT_TRUE(finite(v)) << glm::to_string(v);
    EXPECT_TRUE(std::isfinite(camera.focusDistance()));
    // Whatever came before, Zoom Default must give a sound destination at a distance of 50.
    camera.zoomDefault();
    expectSoundDestination(camera);
    EXPECT_EQ(camera.focusDistance(), 50.0f);
    EXPECT_TRUE(finite(camera.destination().cameraMatrix()[3]));
  }
}

TEST(ViewCamera, EasesTowardsTheDestinationUntilItArrives) {
  ViewCamera camera;
  camera.zoomBy(0.5f);
  ASSERT_TRUE(camera.moving());
  ASSERT_TRUE(camera.easeTowardsDestination());
  // Each step covers a tenth of the remaining way: 0.9 * 50 + 0.1 * 25 = 47.5.
  EXPECT_TRUE(nearlyEqual(camera.camera().origin, {0, 0, 0.9f * 50 + 0.1f * 25}));
  int steps = 1;
  while (camera.easeTowardsDestination()) ++steps;
  EXPECT_FALSE(camera.moving());
  EXPECT_LT(steps, 200);
  EXPECT_TRUE(nearlyEqual(camera.camera().origin, {0, 0, 25}, 0.01f));
}

TEST(DisplaySettings, SliderFactorIsTenToThePositionOverFifty) {
  const struct {
    int position;
    float factor;
  } cases[] = {{-100, 0.01f}, {-50, 0.1f}, {0, 1.0f}, {25, 3.1622777f}, {100, 100.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_FLOAT_EQ(sliderFactor(c.position), c.factor);
  }
}
