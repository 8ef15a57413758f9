#include "view/CameraKeys.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "view/ViewCamera.h"

namespace {
constexpr float kStep = 0.2f;
constexpr float kRoll = 0.02f;
constexpr float kTurn = 0.01f;
constexpr int kTab = 9, kLeft = 314, kUp = 315, kRight = 316, kDown = 317;

// Turns forward and up by angle about axis.
void turn(CameraFrame& frame, float angle, const glm::vec3& axis) {
  const glm::mat4 rotation = glm::rotate(glm::mat4(1.0f), angle, axis);
  frame.forward = glm::normalize(glm::vec3(rotation * glm::vec4(frame.forward, 0.0f)));
  frame.up = glm::normalize(glm::vec3(rotation * glm::vec4(frame.up, 0.0f)));
}
}  // namespace

void moveCameraByKey(ViewCamera& camera, int key, float ticks, const std::optional<glm::vec3>& pivot) {
  if (key == kTab) {
    camera.lookAtTarget(pivot);
    return;
  }
  CameraFrame& frame = camera.camera();
  const glm::vec3 forward = frame.forward, up = frame.up;
  const glm::vec3 side = glm::normalize(glm::cross(forward, up));  // the camera's x axis
  switch (key) {
    case 'A': frame.origin += forward * kStep * ticks; break;
    case 'Y': frame.origin -= forward * kStep * ticks; break;
    case 'W': frame.origin += up * kStep * ticks; break;
    case 'S': frame.origin -= up * kStep * ticks; break;
    case 'X': frame.origin -= side * kStep * ticks; break;  // up × forward: the camera's left
    case 'C': frame.origin += side * kStep * ticks; break;
    case 'Q': turn(frame, kRoll * ticks, forward); break;
    case 'E': turn(frame, -kRoll * ticks, forward); break;
    case kLeft: turn(frame, kTurn * ticks, up); break;
    case kRight: turn(frame, -kTurn * ticks, up); break;
    case kUp: turn(frame, kTurn * ticks, side); break;
    case kDown: turn(frame, -kTurn * ticks, side); break;
    default: return;
  }
  camera.syncDestination();
}
