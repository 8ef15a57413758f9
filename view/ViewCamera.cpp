/*
 * Holds a view camera that eases towards a destination frame. lookAtTarget, expandView and the
 * zoom calls set the destination, target and focus distance. easeTowardsDestination then moves the
 * drawn frame a tenth of the remaining way on each call. keepFinite runs after each change and
 * resets any frame, target or focus distance that is no longer finite or within kFarthest.
 */
#include "view/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "model/TextConversion.h"

namespace {

constexpr float kSameFrame = 0.00001f;
// Squared length below which a vector has no usable direction.
constexpr float kNoDirection = 1e-12f;

bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A position whose products with the camera's matrices stay finite.
bool withinReach(const glm::vec3& p) {
  // A NaN fails every comparison, so a NaN coordinate counts as out of reach, as does an infinity.
  return std::fabs(p.x) <= ViewCamera::kFarthest && std::fabs(p.y) <= ViewCamera::kFarthest &&
         std::fabs(p.z) <= ViewCamera::kFarthest;
}

// A frame that can be drawn: within reach, with directions of some length.
bool usable(const CameraFrame& frame) {
  return withinReach(frame.origin) && isFinite(frame.forward) && isFinite(frame.up) &&
         glm::dot(frame.forward, frame.forward) > kNoDirection && glm::dot(frame.up, frame.up) > kNoDirection;
}

float squaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// The part of v perpendicular to the unit vector axis, normalised; nothing
// when v is (nearly) parallel to axis.
std::optional<glm::vec3> perpendicularUnit(const glm::vec3& v, const glm::vec3& axis) {
  // Removes v's component along axis: v (1, 1, 0) with axis (1, 0, 0) leaves (0, 1, 0).
  const glm::vec3 p = v - glm::dot(v, axis) * axis;
  const float length2 = glm::dot(p, p);
  // Written as a negated test so that a NaN length is refused as well.
  if (!(length2 > kNoDirection)) return std::nullopt;
  return p / std::sqrt(length2);
}

}  // namespace

ViewCamera::ViewCamera() {
  // Steps back along forward by the focus distance, so the target lies exactly focusDistance_
  // ahead.
  camera_.origin -= camera_.forward * focusDistance_;
  syncDestination();
}

void ViewCamera::syncDestination() {
  keepFinite();
  destination_ = camera_;
}

void ViewCamera::keepFinite() {
  // The target and focus distance are fixed first, because a reset frame is placed from them.
  if (!withinReach(target_)) target_ = glm::vec3(0.0f);
  if (!std::isfinite(focusDistance_) || focusDistance_ <= 0.0f) focusDistance_ = kDefaultFocusDistance;
  for (CameraFrame* frame : {&camera_, &destination_}) {
    if (usable(*frame)) continue;
    *frame = CameraFrame();
    // A reset frame keeps CameraFrame's default directions and sits focusDistance_ behind the
    // target.
    frame->origin = target_ - frame->forward * focusDistance_;
    // A target within reach can still put the origin beyond kFarthest once the offset is applied;
    // then target and distance go back to their defaults too.
    if (!withinReach(frame->origin)) {  // a target at the edge of reach
      target_ = glm::vec3(0.0f);
      focusDistance_ = kDefaultFocusDistance;
      frame->origin = target_ - frame->forward * focusDistance_;
    }
  }
}

bool ViewCamera::moving() const {
  return squaredDistance(camera_.origin, destination_.origin) > kSameFrame ||
         squaredDistance(camera_.up, destination_.up) > kSameFrame ||
         squaredDistance(camera_.forward, destination_.forward) > kSameFrame;
}

bool ViewCamera::easeTowardsDestination() {
  if (!moving()) return false;
  // Each step closes 10% of the gap, so 0.9^n of it remains: after 22 steps about a tenth. The
  // blended forward and up are not renormalised, so they can be shorter than one partway through.
  camera_.origin = 0.9f * camera_.origin + 0.1f * destination_.origin;
  camera_.forward = 0.9f * camera_.forward + 0.1f * destination_.forward;
  camera_.up = 0.9f * camera_.up + 0.1f * destination_.up;
  keepFinite();
  return true;
}

void ViewCamera::aimDestination(const glm::vec3& towards) {
  // A zero, tiny or non-finite direction, such as a target at the camera's origin, keeps the
  // camera's current forward.
  const glm::vec3 forward = isFinite(towards) && glm::dot(towards, towards) > kNoDirection
                                ? glm::normalize(towards)
                                : glm::normalize(camera_.forward);
  destination_.forward = forward;
  // The camera's up; when the new direction is along it, the old direction
  // (the camera tilted by a right angle), else a world axis.
  for (const glm::vec3& candidate : {camera_.up, camera_.forward, glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)})
    if (auto up = perpendicularUnit(candidate, forward)) {
      // The first candidate with a usable perpendicular part wins. World x and y cannot both be
      // parallel to a unit forward, so one of them always yields an up.
      destination_.up = *up;
      return;
    }
}

void ViewCamera::placeDestinationAtFocusDistance() {
  destination_.origin = target_ - destination_.forward * focusDistance_;
}

void ViewCamera::lookAtTarget(const std::optional<glm::vec3>& pivot) {
  // Without a pivot the world origin becomes the target.
  target_ = pivot.value_or(glm::vec3(0.0f));
  // Runs before aiming so that an out-of-reach pivot is reset before the direction is taken from
  // it.
  keepFinite();
  aimDestination(target_ - camera_.origin);
  placeDestinationAtFocusDistance();
  keepFinite();
}

size_t ViewCamera::expandView(const std::vector<glm::vec3>& nodes, float fovY) {
  // In double: positions near the end of the float range still have a centroid and distances.
  std::vector<glm::dvec3> shown;
  shown.reserve(nodes.size());
  // Non-finite positions and those beyond kFarthest are counted as skipped and ignored for
  // centroid and fitting.
  for (const glm::vec3& p : nodes)
    if (withinReach(p)) shown.emplace_back(p);
  const size_t skipped = nodes.size() - shown.size();
  if (shown.empty()) {
    lookAtTarget(std::nullopt);
    return skipped;
  }
  glm::dvec3 sum(0.0);
  for (const glm::dvec3& p : shown) sum += p;
  const glm::dvec3 centre = sum / double(shown.size());
  const glm::dvec3 eye(camera_.origin);
  target_ = glm::vec3(centre);
  aimDestination(glm::vec3(centre - eye));
  const glm::dvec3 f(destination_.forward);
  // k = cot(fovY / 2). A point at lateral distance r stays inside the half-angle when it lies at
  // least r·k ahead of the eye; a 90° fovY gives k = 1.
  const double k = 1.0 / std::tan(double(fovY) / 2.0);
  // nearest ends as the smallest margin over all nodes. Example: a node 100 ahead and 30 aside
  // with k = 1 gives 70, so the camera moves 70 forward and that node sits on the cone's edge. A
  // negative margin moves the camera back.
  double nearest = 1e8;
  for (const glm::dvec3& p : shown) {
    const glm::dvec3 offset = p - eye;
    const double along = glm::dot(offset, f);
    nearest = std::min(nearest, along - glm::length(offset - along * f) * k);
  }
  const glm::dvec3 origin = eye + f * nearest;
  destination_.origin = glm::vec3(origin);
  focusDistance_ = float(glm::length(centre - origin));
  // The negated test also catches NaN. The fitted origin is then dropped, and the destination is
  // re-placed at the least focus distance from the centroid.
  if (!(focusDistance_ >= kMinFocusDistance)) {
    focusDistance_ = kMinFocusDistance;
    placeDestinationAtFocusDistance();
  }
  keepFinite();
  return skipped;
}

void ViewCamera::zoomBy(float factor) {
  // A factor of exactly 1, or NaN, leaves the focus distance alone, but the destination is still
  // re-placed from it.
  if (factor > 1.0f)
    focusDistance_ = std::min(focusDistance_ * factor, kMaxFocusDistance);
  else if (factor < 1.0f)
    focusDistance_ = std::max(focusDistance_ / (1.0f / factor), kMinFocusDistance);
  placeDestinationAtFocusDistance();
  keepFinite();
}

void ViewCamera::zoomDefault() {
  focusDistance_ = kDefaultFocusDistance;
  // Fixes a non-finite target before the destination is placed from it.
  keepFinite();
  placeDestinationAtFocusDistance();
  keepFinite();
}

std::string ViewCamera::focusDistanceText() const {
  return formatText("Focus distance: %.2f", focusDistance_);
}
