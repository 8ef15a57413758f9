/*
 * Carries out the network view's commands on its GL-free state. Tool and selection-mode ids are
 * stored as they come. Toggles and sliders go into settings, and helper planes are added in front
 * of the eye. Camera commands are handed to the ViewCamera. viewProjection puts a perspective with
 * the class's fixed field of view and depth range over the camera matrix. orbit turns the camera
 * frame in place about the target and then calls syncDestination.
 */
#include "view/NetworkViewState.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "view/Frustum.h"

namespace {
// The frame's axes as the columns of a rotation: side, up, back.
glm::mat4 frameRotation(const CameraFrame& frame) {
  const glm::vec3 back = -frame.forward;
  // Column 1 is rebuilt as cross(back, side) instead of copying frame.up, so it is perpendicular
  // to both back and side even when up is not quite perpendicular to forward.
  const glm::vec3 side = glm::normalize(glm::cross(frame.up, back));
  glm::mat4 rotation(1.0f);
  rotation[0] = glm::vec4(side, 0.0f);
  rotation[1] = glm::vec4(glm::cross(back, side), 0.0f);
  rotation[2] = glm::vec4(back, 0.0f);
  return rotation;
}

// Keeps a slider's position and the factor derived from it in step, so the two are never set
// apart.
void setSlider(int position, int& slider, float& factor) {
  slider = position;
  factor = sliderFactor(position);
}
}  // namespace

bool NetworkViewState::command(int id, int value, const std::vector<glm::vec3>& nodes) {
  // Any non-zero value counts as on.
  const bool on = value != 0;
  switch (id) {
    case CMD_SELECT:
    case CMD_MOVE:
    case CMD_ROTATE:
    case CMD_SCALE:
      tool = id;
      return true;
    case CMD_PLANES_VISIBLE:
      settings.planesVisible = on;
      return true;
    case CMD_ADD_PLANE: {
      // At the pivot's depth when there is one, else at the focus distance.
      const CameraFrame& eye = camera.camera();
      // The 90° turn about y sends the plane's local x to -z, which the frame maps to forward. Its
      // local z goes to x, which maps to side, and y stays the view's up.
      const glm::mat4 facing =
          frameRotation(eye) * glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
      // The pivot's offset from the eye is projected onto the view direction. The plane is then
      // centred on the view axis at that depth, not at the pivot itself.
      const float depth = pivotVisible ? glm::dot(pivot - eye.origin, eye.forward) : camera.focusDistance();
      planes.push_back({facing, eye.origin + eye.forward * depth});
      return true;
    }
    case CMD_REMOVE_PLANES:
      planes.clear();
      return true;
    case CMD_NODES:
      settings.nodesVisible = on;
      return true;
    case CMD_NODE_SIZE:
      setSlider(value, settings.nodeSizeSlider, settings.nodeSizeFactor);
      return true;
    case CMD_EDGES:
      settings.edgesVisible = on;
      return true;
    case CMD_EDGE_WIDTH:
      setSlider(value, settings.edgeWidthSlider, settings.edgeWidthFactor);
      return true;
    case CMD_LABELS:
      settings.labelsVisible = on;
      return true;
    case CMD_LABEL_SIZE:
      setSlider(value, settings.labelSizeSlider, settings.labelSizeFactor);
      return true;
    case CMD_BACKGROUND_INTENSITY:
      // Slider positions are tenths: 7 gives 0.7.
      settings.backgroundIntensity = float(value) / 10.0f;
      return true;
    case CMD_NAVIGATION_MAP:
      settings.navigationMapVisible = on;
      return true;
    case CMD_FADE_WITH_DEPTH:
      settings.fadeWithDepth = on;
      return true;
    case CMD_SELECT_NODES:
      selectNodes = on;
      return true;
    case CMD_SELECT_EDGES:
      selectEdges = on;
      return true;
    case CMD_PUT_PIVOT_INTO_CENTER:
      camera.lookAtTarget(pivotVisible ? std::optional<glm::vec3>(pivot) : std::nullopt);
      return true;
    case CMD_EXPAND_VIEW:
      frame(nodes);
      return true;
    case CMD_ZOOM_IN:
      camera.zoomBy(0.5f);
      return true;
    case CMD_ZOOM_OUT:
      camera.zoomBy(2.0f);
      return true;
    case CMD_ZOOM_DEFAULT:
      camera.zoomDefault();
      return true;
    default:
      // The range also takes 1023 and 1024, the unnamed modes between REPLACE and INTERSECT.
      // CMD_BACKGROUND (1016) falls through to false.
      if (id >= CMD_SELECTION_REPLACE && id <= CMD_SELECTION_INTERSECT) {
        selectionMode = id;
        return true;
      }
      return false;
  }
}

// Returns expandView's count of positions it left out.
size_t NetworkViewState::frame(const std::vector<glm::vec3>& nodes) { return camera.expandView(nodes, kFovY); }

glm::mat4 NetworkViewState::viewProjection(float width, float height) const {
  Frustum frustum;
  // The aspect is width / height, so 800 × 600 gives 1.333, and height must be non-zero.
  frustum.setPerspective(kFovY, width / height, kNear, kFar);
  // The camera matrix is applied first, taking world points to eye space, and then the projection.
  return frustum.projection() * camera.camera().cameraMatrix();
}

void NetworkViewState::orbit(float yaw, float pitch) {
  CameraFrame& eye = camera.camera();
  const glm::vec3 target = camera.target();
  // cross(forward, up) is the camera's right-hand side, the axis pitch turns about.
  const glm::vec3 side = glm::normalize(glm::cross(eye.forward, eye.up));
  // For a vector this applies the pitch first and then the yaw. Both axes come from the frame
  // before it is turned.
  const glm::mat4 turn = glm::rotate(glm::rotate(glm::mat4(1.0f), yaw, eye.up), pitch, side);
  // With w = 0 the turn acts on directions only, so the offset from the target keeps its length.
  auto turned = [&](const glm::vec3& v) { return glm::vec3(turn * glm::vec4(v, 0.0f)); };
  eye.origin = target + turned(eye.origin - target);
  // Renormalising keeps forward and up unit length despite float drift over many small turns.
  eye.forward = glm::normalize(turned(eye.forward));
  eye.up = glm::normalize(turned(eye.up));
  camera.syncDestination();
}
