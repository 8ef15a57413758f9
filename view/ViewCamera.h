#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "view/CameraFrame.h"

// The camera of a network view: the frame drawn, the destination frame it
// eases towards, the target point looked at and the focus distance kept
// between the destination and the target (7 … 10000). The operations set the
// destination; easeTowardsDestination moves the camera one step.
//
// Every operation keeps the frames finite: a target at the camera's origin
// keeps the camera's direction, and an up vector parallel to the new
// direction is replaced by the nearest perpendicular one. Whatever it is
// given (positions or factors that are not finite or too large for a float),
// the camera, destination, target and focus distance stay finite: a part that
// would not is put back to its default.
class ViewCamera {
 public:
  static constexpr float kMinFocusDistance = 7.0f;
  static constexpr float kMaxFocusDistance = 10000.0f;
  static constexpr float kDefaultFocusDistance = 50.0f;
  // The camera's positions stay within this of the origin on every axis, so
  // that its matrices and their products stay finite.
  static constexpr float kFarthest = 1e30f;

  // Camera and destination at (0, 0, 50) looking at the target (0, 0, 0).
  ViewCamera();

  const CameraFrame& camera() const { return camera_; }
  const CameraFrame& destination() const { return destination_; }
  const glm::vec3& target() const { return target_; }
  float focusDistance() const { return focusDistance_; }

  // The camera, for orbiting and the camera keys: follow a change with
  // syncDestination.
  CameraFrame& camera() { return camera_; }
  // destination := camera (a camera changed into something not finite is reset first).
  void syncDestination();

  // Whether camera and destination differ: the squared distance between their
  // origins, ups or forwards exceeds 0.00001.
  bool moving() const;
  // When moving, every component of the camera's origin, forward and up
  // becomes 0.9 × camera + 0.1 × destination. Returns whether it moved.
  bool easeTowardsDestination();

  // Turns towards the pivot, or the world origin without one, at the focus
  // distance; the pivot becomes the target.
  void lookAtTarget(const std::optional<glm::vec3>& pivot);
  // Turns towards the centroid of nodes and comes as close as keeps them all
  // within the vertical field of view fovY (radians), but no closer than the
  // least focus distance. Positions that are not finite or lie beyond
  // kFarthest are left out; without any other, lookAtTarget without a pivot.
  // Returns how many were left out.
  size_t expandView(const std::vector<glm::vec3>& nodes, float fovY);
  // factor > 1 moves away (focus distance × factor), factor < 1 comes closer
  // (focus distance ÷ (1 / factor)), within the focus distance's limits.
  // factor > 0.
  void zoomBy(float factor);
  // Focus distance 50 from the target.
  void zoomDefault();

  // "Focus distance: %.2f" with the focus distance.
  std::string focusDistanceText() const;

 private:
  // Points the destination along forward, with the camera's up made
  // perpendicular to it.
  void aimDestination(const glm::vec3& forward);
  void placeDestinationAtFocusDistance();
  // Puts back to their defaults the parts that are not finite.
  void keepFinite();

  CameraFrame camera_;
  CameraFrame destination_;
  glm::vec3 target_{0.0f, 0.0f, 0.0f};
  float focusDistance_ = kDefaultFocusDistance;
};
