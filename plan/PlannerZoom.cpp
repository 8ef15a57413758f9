/*
 * Converts between window pixels and plan coordinates under magnification, zooms about the
 * pointer, and fits a bounding box into the client area.
 */
#include "plan/PlannerZoom.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFitMargin = 20;

int rounded(double value) { return static_cast<int>(std::lround(value)); }
}  // namespace

int PlannerZoom::unzoomed(int pixel) const { return rounded(pixel / factor); }

PlannerZoom PlannerZoom::zoomedTo(double newFactor, int pointerX, int pointerY) const {
  PlannerZoom zoomed = *this;
  // The factor is clamped first so the offsets match the factor actually used. Going from factor 1
  // to 2 about pointer x 100 with offset 0 gives offset -50, and plan x 100 still shows at (100 -
  // 50) × 2.
  zoomed.factor = std::clamp(newFactor, kMin, kMax);
  // The plan point under the pointer: pointer / factor - offset, on both sides.
  zoomed.offsetX = rounded(pointerX / zoomed.factor - pointerX / factor + offsetX);
  zoomed.offsetY = rounded(pointerY / zoomed.factor - pointerY / factor + offsetY);
  return zoomed;
}

PlannerZoom PlannerZoom::fitted(const BoundingBox& bounds, int clientWidth, int clientHeight) {
  PlannerZoom fit;
  if (bounds.empty() || clientWidth <= 2 * kFitMargin || clientHeight <= 2 * kFitMargin) return fit;
  const double width = bounds.maxX - bounds.minX, height = bounds.maxY - bounds.minY;
  fit.factor = std::clamp(
      std::min((clientWidth - 2 * kFitMargin) / width, (clientHeight - 2 * kFitMargin) / height), kMin, 1.0);
  // Solves (centre + offset) × factor = half the client size.
  fit.offsetX = rounded(clientWidth / (2 * fit.factor) - (bounds.minX + bounds.maxX) / 2.0);
  fit.offsetY = rounded(clientHeight / (2 * fit.factor) - (bounds.minY + bounds.maxY) / 2.0);
  return fit;
}
