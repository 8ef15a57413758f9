/*
 * Carries one gizmo drag. begin captures the press, pivot and nodes; each dragTo rebuilds a single
 * transform about the start pivot from the press and the current point; shownPositions and move
 * apply it to the captured selected nodes. Each step starts again from the press state, so errors
 * do not add up.
 */
#include "view/SelectionDrag.h"

#include <glm/geometric.hpp>

#include "view/NodeTransforms.h"

namespace {
glm::vec3 unitAxis(int axis) {
  glm::vec3 unit(0.0f);
  unit[axis] = 1.0f;
  return unit;
}
}  // namespace

void SelectionDrag::begin(DragKind kind, int axis, const DragView& view, glm::vec2 press,
                          const glm::vec3& pivot, std::vector<glm::vec3> positions,
                          std::vector<uint8_t> flags) {
  kind_ = kind;
  // An axis out of range falls back to 0, so unitAxis always sets a valid component.
  axis_ = axis >= 0 && axis < 3 ? axis : 0;
  press_ = press;
  startPivot_ = pivot_ = pivot;
  positions_ = std::move(positions);
  flags_ = std::move(flags);
  transform_ = glm::mat4(1.0f);
  scale_ = 1.0f;
  angle_ = 0.0f;
  startDirection_ = glm::vec3(0.0f);
  const glm::vec3 unit = unitAxis(axis_);
  // grab_ is the press's point on the axis. Later points are measured against it, so the grabbed
  // spot stays under the mouse. The planar kinds use press_ instead.
  if (kind == DragKind::AXIS_MOVE || kind == DragKind::SCALE) grab_ = pointOnAxis(view, pivot, unit, press);
  if (kind == DragKind::ROTATION) {
    grab_ = pointOnPlane(view, pivot, unit, press);
    const glm::vec3 d = grab_ - pivot;
    // A press on the pivot itself leaves startDirection_ zero, because normalising a zero vector
    // would give NaNs.
    if (glm::dot(d, d) > 1e-12f) startDirection_ = glm::normalize(d);
  }
}

void SelectionDrag::dragTo(const DragView& view, glm::vec2 point) {
  const glm::vec3 unit = unitAxis(axis_);
  switch (kind_) {
    case DragKind::NONE:
      return;
    case DragKind::AXIS_MOVE:
      // The pivot moves as far as the axis point has gone from the grabbed one. Grabbed at start +
      // (2,0,0) and now at start + (5,0,0), it goes to start + (3,0,0).
      pivot_ = pointOnAxis(view, startPivot_, unit, point) - grab_ + startPivot_;
      transform_ = translation(pivot_ - startPivot_);
      return;
    case DragKind::PLANAR_MOVE:
      pivot_ = startPivot_ + planarOffset(view, startPivot_, press_, point);
      transform_ = translation(pivot_ - startPivot_);
      return;
    case DragKind::SCALE: {
      const glm::vec3 current = pointOnAxis(view, startPivot_, unit, point);
      scale_ = scaleFactor(grab_[axis_] - startPivot_[axis_], current[axis_] - startPivot_[axis_]);
      // Scale and rotation leave pivot_ at the start pivot; only the two moves shift it.
      transform_ = scalingAlong(axis_, scale_, startPivot_);
      return;
    }
    case DragKind::ROTATION:
      angle_ = rotationAngle(startPivot_, grab_, pointOnPlane(view, startPivot_, unit, point), unit);
      transform_ = rotationAbout(angle_, unit, startPivot_);
      return;
    case DragKind::PLANAR_ROTATION:
      angle_ = planarRotationAngle(view, startPivot_, press_, point);
      transform_ = rotationAbout(angle_, view.camera.forward, startPivot_);
      return;
  }
}

std::vector<glm::vec3> SelectionDrag::shownPositions() const {
  return transformSelected(positions_, flags_, transform_);
}

NodeMove SelectionDrag::move() const { return moveSelected(positions_, flags_, transform_); }
