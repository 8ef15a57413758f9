#pragma once
#include <cmath>

#include "plan/PlannerGeometry.h"

// The planner's magnification and scroll offsets: a plan point p shows at
// window pixel (p + offset) × factor.
struct PlannerZoom {
  static constexpr double kMin = 0.25;
  static constexpr double kMax = 4.0;
  static constexpr double kStep = 1.1;  // per wheel notch

  double factor = 1.0;
  int offsetX = 0;
  int offsetY = 0;

  // The plan's window coordinates (as at factor 1) of a window pixel.
  int unzoomed(int pixel) const;
  // Zoomed to the factor, within [kMin, kMax], keeping the plan point under
  // the pointer where it is.
  PlannerZoom zoomedTo(double newFactor, int pointerX, int pointerY) const;
  // Zoomed in (steps > 0) or out by whole wheel notches, as zoomedTo.
  PlannerZoom zoomedAbout(int steps, int pointerX, int pointerY) const {
    return zoomedTo(factor * std::pow(kStep, steps), pointerX, pointerY);
  }
  // The whole plan centred in the client area with a margin, magnified at
  // most to factor 1; an empty plan keeps its offsets at factor 1.
  static PlannerZoom fitted(const BoundingBox& bounds, int clientWidth, int clientHeight);
};
