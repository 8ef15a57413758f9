/*
 * Moves or turns the camera for one held key by looking it up in a fixed step table.
 * moveCameraByKey scales the step by the tick count, then either rotates forward and up about one
 * camera axis or shifts the origin along it. Afterwards it calls syncDestination so the view's
 * destination matches the changed frame. Tab is handled first and delegates to lookAtTarget.
 */
#include "view/CameraKeys.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "view/ViewCamera.h"

namespace {
constexpr int kTab = 9;

enum Axis { FORWARD, UP, SIDE };  // the camera's own axes; SIDE = forward × up

// What a held key does per nominal tick: moves the camera along an axis or
// turns it about one (radians).
struct KeyStep {
  int key;
  bool turn;
  Axis axis;
  float amount;
};

// Each key appears once, so the first match in the loop is the only one.
const KeyStep kSteps[] = {
    {'A', false, FORWARD, 0.2f}, {'Y', false, FORWARD, -0.2f}, {'W', false, UP, 0.2f},
    {'S', false, UP, -0.2f},     {'X', false, SIDE, -0.2f},    {'C', false, SIDE, 0.2f},
    {'Q', true, FORWARD, 0.02f}, {'E', true, FORWARD, -0.02f}, {314, true, UP, 0.01f},
    {316, true, UP, -0.01f},     {315, true, SIDE, 0.01f},     {317, true, SIDE, -0.01f},
};
}  // namespace

void moveCameraByKey(ViewCamera& camera, int key, float ticks, const std::optional<glm::vec3>& pivot) {
  if (key == kTab) {
    camera.lookAtTarget(pivot);
    return;
  }
  for (const KeyStep& step : kSteps) {
    if (step.key != key) continue;
    CameraFrame& frame = camera.camera();
    // Indexed by the Axis enumerators, so this array must keep the order FORWARD, UP, SIDE.
    const glm::vec3 axes[] = {frame.forward, frame.up, glm::normalize(glm::cross(frame.forward, frame.up))};
    const glm::vec3 axis = axes[step.axis];
    // For example, 2.5 ticks of 'A' moves the origin 0.5 along forward.
    const float amount = step.amount * ticks;
    if (step.turn) {
      const glm::mat4 rotation = glm::rotate(glm::mat4(1.0f), amount, axis);
      // Forward and up turn by the same rotation, so they stay orthogonal. Renormalising keeps
      // rounding from shrinking or growing them. A roll about FORWARD leaves forward itself
      // unchanged.
      frame.forward = glm::normalize(glm::vec3(rotation * glm::vec4(frame.forward, 0.0f)));
      frame.up = glm::normalize(glm::vec3(rotation * glm::vec4(frame.up, 0.0f)));
    } else {
      frame.origin += axis * amount;
    }
    camera.syncDestination();
    return;
  }
}
