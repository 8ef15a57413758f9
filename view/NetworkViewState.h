#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "view/DisplaySettings.h"
#include "view/ViewCamera.h"

// Command ids of the network view's tools (toolbar and menu).
enum ViewCommand {
  CMD_SELECT = 1003,
  CMD_MOVE = 1004,
  CMD_ROTATE = 1005,
  CMD_SCALE = 1006,
  CMD_PLANES_VISIBLE = 1007,
  CMD_ADD_PLANE = 1008,
  CMD_REMOVE_PLANES = 1009,
  CMD_NODES = 1010,
  CMD_NODE_SIZE = 1011,
  CMD_EDGES = 1012,
  CMD_EDGE_WIDTH = 1013,
  CMD_LABELS = 1014,
  CMD_LABEL_SIZE = 1015,
  CMD_BACKGROUND = 1016,
  CMD_BACKGROUND_INTENSITY = 1017,
  CMD_NAVIGATION_MAP = 1018,
  CMD_FADE_WITH_DEPTH = 1019,
  CMD_SELECT_NODES = 1020,
  CMD_SELECT_EDGES = 1021,
  CMD_SELECTION_REPLACE = 1022,
  CMD_SELECTION_INTERSECT = 1025,
  CMD_PUT_PIVOT_INTO_CENTER = 1026,
  CMD_EXPAND_VIEW = 1027,
  CMD_ZOOM_IN = 1028,
  CMD_ZOOM_OUT = 1029,
  CMD_ZOOM_DEFAULT = 1030,
};

// A helper plane: a disc of radius 20 turned by rotation and placed at position.
struct HelperPlane {
  glm::mat4 rotation;
  glm::vec3 position;
};

// What a network view shows and how, without GL: display settings, camera,
// tool and selection mode, helper planes. The view's commands change it.
class NetworkViewState {
 public:
  static constexpr float kNear = 1.0f;
  static constexpr float kFar = 1000.0f;
  static constexpr float kFovY = 0.61086524f;  // 35 degrees

  // Carries out a command 1003-1030 other than 1016 (the background, which
  // needs a file): value is a toggle's new state (0 or 1), a slider's position
  // or the background combo box's index. nodes are the positions Expand View
  // frames (the selected nodes when there are some, else all). Returns whether
  // the id is one of the view's.
  bool command(int id, int value, const std::vector<glm::vec3>& nodes = {});
  // Expand View: frames the nodes' positions; returns how many were left out
  // for not being finite or for lying too far (ViewCamera::expandView).
  size_t frame(const std::vector<glm::vec3>& nodes);

  // Projection × camera matrix for a viewport of width × height pixels.
  glm::mat4 viewProjection(float width, float height) const;
  // Turns the camera about the target: yaw about its up, pitch about its side (radians).
  void orbit(float yaw, float pitch);

  DisplaySettings settings;
  ViewCamera camera;
  int tool = CMD_SELECT;
  int selectionMode = CMD_SELECTION_REPLACE;
  bool selectNodes = true;
  bool selectEdges = true;
  std::vector<HelperPlane> planes;
  // The centre of the selected nodes, where the gizmo of the tool is drawn.
  glm::vec3 pivot{0.0f};
  bool pivotVisible = false;
};
