/*
 * Builds orthographic or symmetric perspective projection matrices with GLM, storing the latest
 * one.
 */
#include "view/Frustum.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

Frustum::Frustum() { setOrthographic(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f); }

void Frustum::setOrthographic(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax) {
  projection_ = glm::ortho(xMin, xMax, yMin, yMax, zMin, zMax);
}

void Frustum::setPerspective(float fovY, float aspect, float zNear, float zFar) {
  // With fovY 90° and zNear 1, top is 1; with aspect 2, right is 2.
  const float top = zNear * std::tan(fovY / 2.0f);
  const float right = top * aspect;
  projection_ = glm::frustum(-right, right, -top, top, zNear, zFar);
}
