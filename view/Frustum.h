#pragma once
#include <glm/mat4x4.hpp>

// A projection matrix, orthographic (as glOrtho) or perspective (as glFrustum
// with top = near × tan(fovY / 2) and right = top × aspect). A new frustum is
// orthographic over [−1, 1] on all three axes.
class Frustum {
 public:
  Frustum();

  void setOrthographic(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax);
  // fovY: the vertical field of view in radians; aspect: width / height;
  // zNear, zFar: the distances of the clipping planes, 0 < zNear < zFar.
  void setPerspective(float fovY, float aspect, float zNear, float zFar);

  const glm::mat4& projection() const { return projection_; }

 private:
  glm::mat4 projection_;
};
