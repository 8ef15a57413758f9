/*
 * Pins the view maths to GLM. CameraFrame::cameraMatrix must equal glm::lookAt, and Frustum must
 * reproduce glm::perspective and map its orthographic box onto the clip cube. MatrixStack must
 * keep a fixed capacity and record misuse as an error state instead of failing. TransformPipeline
 * combines the tops of its projection and model-view stacks into one matrix.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "MathExpectations.h"
#include "view/CameraFrame.h"
#include "view/Frustum.h"
#include "view/MatrixStack.h"
#include "view/TransformPipeline.h"

TEST(CameraFrame, CameraMatrixIsGlmLookAt) {
  // s = √0.5 makes 45-degree directions such as (s, 0, −s) unit length.
  const float s = std::sqrt(0.5f);
  const struct {
    const char* name;
    CameraFrame frame;
  } cases[] = {
      {"new frame", CameraFrame()},
      {"backed off by 50", {{0, 0, 50}, {0, 0, -1}, {0, 1, 0}}},
      {"looking along +X", {{1, 2, 3}, {1, 0, 0}, {0, 0, 1}}},
      {"looking down", {{0, 10, 0}, {0, -1, 0}, {0, 0, -1}}},
      {"oblique", {{-4, 7, 2}, {s, 0, -s}, {0, 1, 0}}},
      {"tilted up vector", {{5, -5, 5}, {0, s, -s}, {0, s, s}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CameraFrame& f = c.frame;
    EXPECT_TRUE(nearlyEqual(f.cameraMatrix(), glm::lookAt(f.origin, f.origin + f.forward, f.up)));
    // The camera looks down −Z in its own space, so a point 3 units along forward lands at (0, 0,
    // −3).
    EXPECT_TRUE(nearlyEqual(project(f.cameraMatrix(), f.origin + 3.0f * f.forward), {0, 0, -3}));
  }
}

TEST(MatrixStack, HoldsSixtyFourMatricesAndFlagsMisuse) {
  MatrixStack stack;
  EXPECT_TRUE(nearlyEqual(stack.top(), glm::mat4(1.0f)));
  stack.pop();
  EXPECT_EQ(stack.error(), MatrixStack::Error::Underflow);
  EXPECT_EQ(stack.depth(), 0);
  EXPECT_TRUE(nearlyEqual(stack.top(), glm::mat4(1.0f)));

  // kCapacity − 1 pushes fill the stack: the bottom identity takes the remaining slot, so depth
  // counts only pushed matrices and one more push overflows.
  for (int i = 1; i < MatrixStack::kCapacity; ++i) stack.push(glm::mat4(float(i)));
  EXPECT_EQ(stack.depth(), 63);
  // A successful push does not clear the error; it still reports the earlier underflow.
  EXPECT_EQ(stack.error(), MatrixStack::Error::Underflow);
  // The overflowing push is dropped, so the top is still the 63rd matrix.
  stack.push(glm::mat4(100.0f));
  EXPECT_EQ(stack.error(), MatrixStack::Error::Overflow);
  EXPECT_EQ(stack.depth(), 63);
  EXPECT_TRUE(nearlyEqual(stack.top(), glm::mat4(63.0f)));

  stack.pop();
  EXPECT_TRUE(nearlyEqual(stack.top(), glm::mat4(62.0f)));
  while (stack.depth() > 0) stack.pop();
  EXPECT_TRUE(nearlyEqual(stack.top(), glm::mat4(1.0f)));
}

TEST(Frustum, PerspectiveIsGlmPerspective) {
  // 0.61086524 rad is 35 degrees; the second case uses a 1280 × 1024 aspect ratio.
  const struct {
    float fovY, aspect, zNear, zFar;
  } cases[] = {
      {0.61086524f, 1.0f, 1.0f, 1000.0f},
      {0.61086524f, 1280.0f / 1024.0f, 1.0f, 1000.0f},
      {1.2f, 0.5f, 0.1f, 20.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fovY << " " << c.aspect << " " << c.zNear << " " << c.zFar);
    Frustum frustum;
    frustum.setPerspective(c.fovY, c.aspect, c.zNear, c.zFar);
    EXPECT_TRUE(nearlyEqual(frustum.projection(), glm::perspective(c.fovY, c.aspect, c.zNear, c.zFar)));
    // The top right corner of the far plane.
    const float top = c.zFar * std::tan(c.fovY / 2);
    EXPECT_TRUE(nearlyEqual(project(frustum.projection(), {top * c.aspect, top, -c.zFar}), {1, 1, 1}, 1e-4f));
  }
}

TEST(Frustum, OrthographicMapsItsBoxOntoTheClipCube) {
  Frustum frustum;
  // The default projection maps the cube from −1 to 1 and flips only z, as glm::ortho(−1, 1, −1,
  // 1, −1, 1) would.
  EXPECT_TRUE(nearlyEqual(project(frustum.projection(), {0.5f, -0.25f, 0.75f}), {0.5f, -0.25f, -0.75f}));
  // The arguments are left, right, bottom, top, near and far. Near and far are distances along −Z,
  // so z = −1 maps to −1, z = −101 maps to 1, and the box centre (1, 5, −51) maps to the origin.
  frustum.setOrthographic(-4, 6, 0, 10, 1, 101);
  EXPECT_TRUE(nearlyEqual(project(frustum.projection(), {-4, 0, -1}), {-1, -1, -1}));
  EXPECT_TRUE(nearlyEqual(project(frustum.projection(), {6, 10, -101}), {1, 1, 1}));
  EXPECT_TRUE(nearlyEqual(project(frustum.projection(), {1, 5, -51}), {0, 0, 0}));
}

TEST(TransformPipeline, ProjectsThroughModelViewThenProjection) {
  TransformPipeline pipeline;
  Frustum frustum;
  const float fovY = 0.61086524f;
  frustum.setPerspective(fovY, 1.0f, 1.0f, 1000.0f);
  pipeline.projection.push(frustum.projection());
  pipeline.modelView.push(CameraFrame{{0, 0, 50}, {0, 0, -1}, {0, 1, 0}}.cameraMatrix());
  // The new top is the camera matrix times a translation by +2 in y, so points are moved before
  // they are viewed.
  pipeline.modelView.push(pipeline.modelView.top() * glm::translate(glm::mat4(1.0f), {0, 2, 0}));
  const glm::mat4 mvp = pipeline.modelViewProjection();
  // (0, −2, 0) is moved to the origin, straight ahead; the edge of the field
  // of view at distance 50 is at the top of the picture.
  EXPECT_TRUE(nearlyEqual(project(mvp, {0, -2, 0}) * glm::vec3(1, 1, 0), {0, 0, 0}));
  // At distance 50 the top edge of the view is 50·tan(fovY/2) above the axis; subtracting 2 undoes
  // the translation.
  EXPECT_NEAR(project(mvp, {0, 50 * std::tan(fovY / 2) - 2, 0}).y, 1.0f, 1e-5f);
}
