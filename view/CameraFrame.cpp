/*
 * Builds a CameraFrame's world-to-camera matrix from its basis vectors and origin.
 */
#include "view/CameraFrame.h"

#include <glm/geometric.hpp>

glm::mat4 CameraFrame::cameraMatrix() const {
  const glm::vec3 z = -forward;
  const glm::vec3 x = glm::cross(up, z);
  const glm::vec3 y = up;
  // Column-major: element [column][row].
  glm::mat4 m(1.0f);
  for (int column = 0; column < 3; ++column) {
    m[column][0] = x[column];
    m[column][1] = y[column];
    m[column][2] = z[column];
  }
  // Each axis's negated dot with the origin sends the origin to zero: with origin (0,0,5) and the
  // default forward, z = (0,0,1) and m[3].z = −5.
  m[3] = glm::vec4(-glm::dot(x, origin), -glm::dot(y, origin), -glm::dot(z, origin), 1.0f);
  return m;
}
