/*
 * Checks zooming about the mouse pointer and fitting the whole plan into the window. shownAt gives
 * a plan point's window position as the plan coordinate plus the integer offset, times the factor.
 */
#include <gtest/gtest.h>

#include "plan/PlannerZoom.h"

namespace {

// Where a plan point shows in the window.
double shownAt(double plan, int offset, double factor) { return (plan + offset) * factor; }

TEST(PlannerZoom, WheelZoomKeepsThePointUnderThePointerAndStaysWithinItsLimits) {
  const PlannerZoom start{1.0, -40, 25};
  const int pointerX = 300, pointerY = 200;
  // These are the inverse of shownAt: the plan point under the pointer before zooming.
  const double planX = pointerX / start.factor - start.offsetX,
               planY = pointerY / start.factor - start.offsetY;
  for (int steps : {1, 3, -2, -30, 30}) {
    SCOPED_TRACE(steps);
    const PlannerZoom zoomed = start.zoomedAbout(steps, pointerX, pointerY);
    EXPECT_GE(zoomed.factor, PlannerZoom::kMin);
    EXPECT_LE(zoomed.factor, PlannerZoom::kMax);
    // The tolerance is one factor, because the offsets are whole plan units and rounding one moves
    // the shown point by up to factor pixels.
    EXPECT_NEAR(shownAt(planX, zoomed.offsetX, zoomed.factor), pointerX, zoomed.factor);
    EXPECT_NEAR(shownAt(planY, zoomed.offsetY, zoomed.factor), pointerY, zoomed.factor);
    EXPECT_EQ(zoomed.unzoomed(pointerX) - zoomed.offsetX, start.unzoomed(pointerX) - start.offsetX);
  }
  EXPECT_DOUBLE_EQ(start.zoomedAbout(-30, 0, 0).factor, PlannerZoom::kMin);
  EXPECT_DOUBLE_EQ(start.zoomedAbout(30, 0, 0).factor, PlannerZoom::kMax);
}

TEST(PlannerZoom, FitShowsTheWholePlanCentredAndNeverMagnifies) {
  BoundingBox big;
  big.grow(-500, 100, 1500, 600);  // 2000 × 500
  // At 0.5, the 2000-wide plan takes 1000 px, which the expectations place from 20 to 1020 in the
  // 1040 px window. The vertical centre, 350, lands at 320, the middle of 640.
  const PlannerZoom fit = PlannerZoom::fitted(big, 1040, 640);
  EXPECT_DOUBLE_EQ(fit.factor, 0.5);
  EXPECT_NEAR(shownAt(big.minX, fit.offsetX, fit.factor), 20, 1);
  EXPECT_NEAR(shownAt(big.maxX, fit.offsetX, fit.factor), 1020, 1);
  EXPECT_NEAR(shownAt((big.minY + big.maxY) / 2.0, fit.offsetY, fit.factor), 320, 1);

  BoundingBox small;
  small.grow(0, 0, 100, 50);
  // A 100 x 50 plan already fits at 1.0 and is not enlarged.
  EXPECT_DOUBLE_EQ(PlannerZoom::fitted(small, 1040, 640).factor, 1.0);

  const PlannerZoom empty = PlannerZoom::fitted(BoundingBox(), 1040, 640);
  EXPECT_DOUBLE_EQ(empty.factor, 1.0);
  EXPECT_EQ(empty.offsetX, 0);
}

}  // namespace
