#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// A camera position and orientation: origin, the direction looked along and
// the up direction (unit and orthogonal to forward, except while the view
// eases between two frames).
struct CameraFrame {
  glm::vec3 origin{0.0f, 0.0f, 0.0f};
  glm::vec3 forward{0.0f, 0.0f, -1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};

  // The world-to-camera matrix: its rotation rows are x = up × z, y = up and
  // z = −forward, followed by the translation by −origin.
  glm::mat4 cameraMatrix() const;
};
