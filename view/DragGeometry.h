#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "view/CameraFrame.h"

// The window-to-3D mapping of the gizmo drags. Window points are pixels, y
// downwards, in a viewport of the view's size. Every function returns finite
// values: where the geometry degenerates (an axis seen end-on, a ray parallel
// to a plane, a point behind the camera) it falls back to the pivot, or to no
// change.

// The view a drag is seen in: camera, vertical field of view (radians),
// viewport in pixels and the camera's model-view-projection.
struct DragView {
  CameraFrame camera;
  float fovY;
  glm::vec2 viewport;
  glm::mat4 mvp;

  float aspect() const { return viewport.x / viewport.y; }
};

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // not normalised
};

// Normalised device coordinates of a window point: x, y in [-1, 1], y upwards.
glm::vec2 toNdc(glm::vec2 pixel, glm::vec2 viewport);
// The window point where a 3D point is seen; nothing when it lies behind the camera.
std::optional<glm::vec2> toWindow(const DragView& view, const glm::vec3& point);
// From the camera through the window point.
Ray mouseRay(const DragView& view, glm::vec2 pixel);

// The point of the line through pivot along axis that is seen nearest to the
// window point; the pivot when the axis is seen end-on or the pivot is behind the camera.
glm::vec3 pointOnAxis(const DragView& view, const glm::vec3& pivot, const glm::vec3& axis, glm::vec2 pixel);
// Where the mouse ray meets the plane through pivot with the given normal;
// the pivot when the ray is (nearly) parallel to it or meets it 1e10 or more away.
glm::vec3 pointOnPlane(const DragView& view, const glm::vec3& pivot, const glm::vec3& normal,
                       glm::vec2 pixel);
// The move in the plane through pivot facing the camera that follows the
// mouse from press to pixel.
glm::vec3 planarOffset(const DragView& view, const glm::vec3& pivot, glm::vec2 press, glm::vec2 pixel);

// The factor that takes the grab point's offset from the centre along an axis
// to the current one; 1 when the grab point lies on the centre (no scale can
// be told from it) or the result is not finite.
float scaleFactor(float grabOffset, float currentOffset);
// The angle in [0, 2π) turning the direction from pivot to start into the
// direction from pivot to current about axis (right-handed); 0 when either
// point lies on the pivot.
float rotationAngle(const glm::vec3& pivot, const glm::vec3& start, const glm::vec3& current,
                    const glm::vec3& axis);
// The angle about the camera's forward direction that turns the nodes with
// the mouse from press to pixel around the pivot as seen in the window; 0
// when the pivot lies behind the camera.
float planarRotationAngle(const DragView& view, const glm::vec3& pivot, glm::vec2 press, glm::vec2 pixel);
