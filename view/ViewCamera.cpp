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

float squaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// The part of v perpendicular to the unit vector axis, normalised; nothing
// when v is (nearly) parallel to axis.
std::optional<glm::vec3> perpendicularUnit(const glm::vec3& v, const glm::vec3& axis) {
  const glm::vec3 p = v - glm::dot(v, axis) * axis;
  const float length2 = glm::dot(p, p);
  if (!(length2 > kNoDirection)) return std::nullopt;
  return p / std::sqrt(length2);
}

}  // namespace

ViewCamera::ViewCamera() {
  camera_.origin -= camera_.forward * focusDistance_;
  syncDestination();
}

bool ViewCamera::moving() const {
  return squaredDistance(camera_.origin, destination_.origin) > kSameFrame ||
         squaredDistance(camera_.up, destination_.up) > kSameFrame ||
         squaredDistance(camera_.forward, destination_.forward) > kSameFrame;
}

bool ViewCamera::easeTowardsDestination() {
  if (!moving()) return false;
  camera_.origin = 0.9f * camera_.origin + 0.1f * destination_.origin;
  camera_.forward = 0.9f * camera_.forward + 0.1f * destination_.forward;
  camera_.up = 0.9f * camera_.up + 0.1f * destination_.up;
  return true;
}

void ViewCamera::aimDestination(const glm::vec3& towards) {
  const glm::vec3 forward =
      glm::dot(towards, towards) > kNoDirection ? glm::normalize(towards) : glm::normalize(camera_.forward);
  destination_.forward = forward;
  // The camera's up; when the new direction is along it, the old direction
  // (the camera tilted by a right angle), else a world axis.
  for (const glm::vec3& candidate : {camera_.up, camera_.forward, glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)})
    if (auto up = perpendicularUnit(candidate, forward)) {
      destination_.up = *up;
      return;
    }
}

void ViewCamera::placeDestinationAtFocusDistance() {
  destination_.origin = target_ - destination_.forward * focusDistance_;
}

void ViewCamera::lookAtTarget(const std::optional<glm::vec3>& pivot) {
  target_ = pivot.value_or(glm::vec3(0.0f));
  aimDestination(target_ - camera_.origin);
  placeDestinationAtFocusDistance();
}

void ViewCamera::expandView(const std::vector<glm::vec3>& nodes, float fovY) {
  if (nodes.empty()) {
    lookAtTarget(std::nullopt);
    return;
  }
  glm::dvec3 sum(0.0);
  for (const glm::vec3& p : nodes) sum += glm::dvec3(p);
  target_ = glm::vec3(sum / double(nodes.size()));
  aimDestination(target_ - camera_.origin);
  const glm::vec3 f = destination_.forward;
  const float k = 1.0f / std::tan(fovY / 2.0f);
  float nearest = 1e8f;
  for (const glm::vec3& p : nodes) {
    const glm::vec3 offset = p - camera_.origin;
    const float along = glm::dot(offset, f);
    const float across = glm::length(offset - along * f);
    nearest = std::min(nearest, along - across * k);
  }
  destination_.origin = camera_.origin + f * nearest;
  focusDistance_ = glm::length(target_ - destination_.origin);
  if (focusDistance_ < kMinFocusDistance) {
    focusDistance_ = kMinFocusDistance;
    placeDestinationAtFocusDistance();
  }
}

void ViewCamera::zoomBy(float factor) {
  if (factor > 1.0f)
    focusDistance_ = std::min(focusDistance_ * factor, kMaxFocusDistance);
  else if (factor < 1.0f)
    focusDistance_ = std::max(focusDistance_ / (1.0f / factor), kMinFocusDistance);
  placeDestinationAtFocusDistance();
}

void ViewCamera::zoomDefault() {
  focusDistance_ = kDefaultFocusDistance;
  placeDestinationAtFocusDistance();
}

std::string ViewCamera::focusDistanceText() const {
  return formatText("Focus distance: %.2f", focusDistance_);
}
