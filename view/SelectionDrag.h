#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "view/DragGeometry.h"
#include "view/NodeMoveHistory.h"

// The five ways of dragging the selection with the gizmo.
enum class DragKind { NONE, AXIS_MOVE, PLANAR_MOVE, SCALE, ROTATION, PLANAR_ROTATION };

// One drag of the selected nodes, without GL: what the press grabbed, where
// the nodes and the pivot are shown at each step, and the move it commits.
// The nodes are taken as they were at the press; the network is not touched.
class SelectionDrag {
 public:
  // Starts a drag of the given kind at press. axis is 0, 1 or 2 for the axis
  // drags (move, scale, rotation), ignored by the planar ones. positions are
  // every node's (element i = vertex i + 1), flags the selection, one byte each.
  void begin(DragKind kind, int axis, const DragView& view, glm::vec2 press, const glm::vec3& pivot,
             std::vector<glm::vec3> positions, std::vector<uint8_t> flags);
  // The mouse is at point now.
  void dragTo(const DragView& view, glm::vec2 point);
  // No drag under way any more.
  void end() { kind_ = DragKind::NONE; }

  DragKind kind() const { return kind_; }
  int axis() const { return axis_; }
  const glm::vec3& startPivot() const { return startPivot_; }
  // Where the pivot is shown now.
  const glm::vec3& pivot() const { return pivot_; }
  // The transform of the selected nodes since the press.
  const glm::mat4& transform() const { return transform_; }
  // Scale: the factor along the axis; else 1.
  float scale() const { return scale_; }
  // Rotation: the angle swept (radians) and the direction from the pivot to
  // the press on the rotation plane.
  float sweptAngle() const { return angle_; }
  const glm::vec3& startDirection() const { return startDirection_; }

  // The gizmo's size at the press, kept while dragging.
  void setGizmoSize(float size) { gizmoSize_ = size; }
  float gizmoSize() const { return gizmoSize_; }

  // Every node where it is shown now.
  std::vector<glm::vec3> shownPositions() const;
  // The selected nodes before and after the drag; none when nothing moved.
  NodeMove move() const;

 private:
  DragKind kind_ = DragKind::NONE;
  int axis_ = 0;
  glm::vec2 press_{0.0f};
  glm::vec3 startPivot_{0.0f}, pivot_{0.0f}, grab_{0.0f}, startDirection_{0.0f};
  std::vector<glm::vec3> positions_;
  std::vector<uint8_t> flags_;
  glm::mat4 transform_{1.0f};
  float scale_ = 1.0f;
  float angle_ = 0.0f;
  float gizmoSize_ = 1.0f;
};
