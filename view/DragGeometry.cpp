/*
 * Maps window pixels to 3D points and angles for gizmo drags. toNdc, toWindow and mouseRay convert
 * between pixels, normalised coordinates and camera rays. The axis, plane, offset and angle
 * functions build on them, and each one guards its degenerate geometry by returning the pivot, a
 * zero move, factor 1 or angle 0. Every comparison is written as a negated test so that NaN inputs
 * also take the fallback.
 */
#include "view/DragGeometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace {
constexpr float kTwoPi = 6.283185307179586f;
// Squared length below which a vector has no usable direction.
constexpr float kNoDirection = 1e-12f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Replaces a vector with any NaN or infinite component by the fallback.
glm::vec3 orFallback(const glm::vec3& v, const glm::vec3& fallback) { return finite(v) ? v : fallback; }
}  // namespace

glm::vec2 toNdc(glm::vec2 pixel, glm::vec2 viewport) {
  // Pixel (0,0) maps to (−1, 1) and the viewport centre maps to (0, 0).
  return {2.0f * pixel.x / viewport.x - 1.0f, 1.0f - 2.0f * pixel.y / viewport.y};
}

std::optional<glm::vec2> toWindow(const DragView& view, const glm::vec3& point) {
  const glm::vec4 clip = view.mvp * glm::vec4(point, 1.0f);
  // Points on or behind the camera plane, and a NaN w, give nothing.
  if (!(clip.w > 1e-6f)) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Inverts toNdc, flipping y back to run downwards.
  return glm::vec2((ndc.x + 1.0f) * 0.5f * view.viewport.x, (1.0f - ndc.y) * 0.5f * view.viewport.y);
}

Ray mouseRay(const DragView& view, glm::vec2 pixel) {
  const CameraFrame& c = view.camera;
  const glm::vec2 ndc = toNdc(pixel, view.viewport);
  const glm::vec3 side = glm::cross(c.forward, c.up);
  // At NDC (0,0) the direction is forward itself. The tan(fovY/2) scale makes ndc.y = ±1 reach the
  // top or bottom edge of the view, provided forward and up are unit and orthogonal.
  return {c.origin, c.forward + std::tan(view.fovY / 2.0f) * (ndc.y * c.up + ndc.x * view.aspect() * side)};
}

glm::vec3 pointOnAxis(const DragView& view, const glm::vec3& pivot, const glm::vec3& axis, glm::vec2 pixel) {
  // The window points of pivot and pivot + axis; their difference is the axis as it appears on
  // screen.
  const std::optional<glm::vec2> a = toWindow(view, pivot), b = toWindow(view, pivot + axis);
  if (!a || !b) return pivot;
  const glm::vec2 along = *b - *a;
  const float length2 = glm::dot(along, along);
  if (!(length2 > 1e-6f)) return pivot;
  // The window point of the seen axis nearest to the mouse, then the axis
  // point on the ray through it: the closest point of two lines.
  const glm::vec2 nearest = *a + along * (glm::dot(pixel - *a, along) / length2);
  const Ray ray = mouseRay(view, nearest);
  const glm::vec3 w = pivot - ray.origin;
  const float uu = glm::dot(axis, axis), ud = glm::dot(axis, ray.direction),
              dd = glm::dot(ray.direction, ray.direction);
  const float denominator = uu * dd - ud * ud;
  // The denominator vanishes when the axis is parallel to the ray; the threshold is relative to
  // both lengths, so scale alone does not trigger it.
  if (!(std::fabs(denominator) > kNoDirection * uu * dd)) return pivot;
  // The axis parameter of the closest point between the lines pivot + s·axis and ray.origin +
  // t·ray.direction.
  const float s = (ud * glm::dot(ray.direction, w) - dd * glm::dot(axis, w)) / denominator;
  return orFallback(pivot + s * axis, pivot);
}

glm::vec3 pointOnPlane(const DragView& view, const glm::vec3& pivot, const glm::vec3& normal,
                       glm::vec2 pixel) {
  const Ray ray = mouseRay(view, pixel);
  const float facing = glm::dot(ray.direction, normal);
  // A ray nearly parallel to the plane has no usable meeting point.
  if (!(std::fabs(facing) > 1e-10f)) return pivot;
  const float t = glm::dot(pivot - ray.origin, normal) / facing;
  // The negated test also rejects a NaN t.
  if (!(t < 1e10f)) return pivot;
  return orFallback(ray.origin + t * ray.direction, pivot);
}

glm::vec3 planarOffset(const DragView& view, const glm::vec3& pivot, glm::vec2 press, glm::vec2 pixel) {
  const CameraFrame& c = view.camera;
  // Half the visible height at the pivot's depth along forward. With fovY 90° and depth 10, h =
  // 10, so moving the mouse from the centre to the top edge moves the pivot 10 units up.
  const float h = std::tan(view.fovY / 2.0f) * glm::dot(pivot - c.origin, c.forward);
  const glm::vec2 d = toNdc(pixel, view.viewport) - toNdc(press, view.viewport);
  return orFallback(d.x * h * view.aspect() * glm::cross(c.forward, c.up) + d.y * h * c.up, glm::vec3(0.0f));
}

float scaleFactor(float grabOffset, float currentOffset) {
  // A grab point on the centre gives no scale to measure.
  if (!(std::fabs(grabOffset) > 1e-6f)) return 1.0f;
  const float factor = currentOffset / grabOffset;
  return std::isfinite(factor) ? factor : 1.0f;
}

float rotationAngle(const glm::vec3& pivot, const glm::vec3& start, const glm::vec3& current,
                    const glm::vec3& axis) {
  const glm::vec3 s = start - pivot, c = current - pivot;
  if (!(glm::dot(s, s) > kNoDirection) || !(glm::dot(c, c) > kNoDirection)) return 0.0f;
  const glm::vec3 d0 = glm::normalize(s), d1 = glm::normalize(c);
  const float angle = std::acos(glm::clamp(glm::dot(d0, d1), -1.0f, 1.0f));
  // The sign of the cross product against the axis picks the turning direction. For example,
  // identical directions give cross 0, so the angle becomes 2π − 0, which the next line maps to 0.
  const float turned = glm::dot(glm::cross(d0, d1), axis) > 0.0f ? angle : kTwoPi - angle;
  return turned >= kTwoPi ? 0.0f : turned;
}

float planarRotationAngle(const DragView& view, const glm::vec3& pivot, glm::vec2 press, glm::vec2 pixel) {
  const std::optional<glm::vec2> centre = toWindow(view, pivot);
  if (!centre) return 0.0f;
  // y upwards from here: the window's y runs downwards.
  auto angleOf = [&](glm::vec2 p) { return std::atan2(centre->y - p.y, p.x - centre->x); };
  // With the centre at (100,100), a press at (200,100) has angle 0 and a pixel at (100,0) has π/2,
  // so the result is −π/2.
  const float angle = angleOf(press) - angleOf(pixel);
  return std::isfinite(angle) ? angle : 0.0f;
}
