/*
 * Keeps finite terms as non-overlapping partials whose exact total is the sum, and counts
 * infinities and not-a-numbers apart. remove adds the negated term, so taking terms out stays
 * exact too.
 */
#include "handlers/hierarchy/engine/ExactSum.h"

#include <cmath>
#include <limits>

void ExactSum::add(double x) {
  if (std::isnan(x)) {
    ++notNumbers_;
  } else if (std::isinf(x)) {
    ++(x > 0 ? positiveInfinities_ : negativeInfinities_);
  } else {
    addFinite(x);
  }
}

void ExactSum::remove(double x) {
  if (std::isnan(x)) {
    --notNumbers_;
  } else if (std::isinf(x)) {
    --(x > 0 ? positiveInfinities_ : negativeInfinities_);
  } else {
    addFinite(-x);
  }
}

void ExactSum::addFinite(double x) {
  size_t kept = 0;
  for (double y : partials_) {
    // With the larger magnitude in x, lo is the exact rounding error of x + y.
    if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
    const double hi = x + y;
    const double lo = y - (hi - x);
    if (lo != 0.0) partials_[kept++] = lo;
    x = hi;
  }
  partials_.resize(kept);
  if (x != 0.0) partials_.push_back(x);
}

double ExactSum::value() const {
  if (notNumbers_ > 0 || (positiveInfinities_ > 0 && negativeInfinities_ > 0))
    return std::numeric_limits<double>::quiet_NaN();
  if (positiveInfinities_ > 0) return std::numeric_limits<double>::infinity();
  if (negativeInfinities_ > 0) return -std::numeric_limits<double>::infinity();
  if (partials_.empty()) return 0.0;
  // Round the top partials, then correct a tie that the lower partials break.
  size_t n = partials_.size() - 1;
  double hi = partials_[n];
  double lo = 0.0;
  while (n > 0) {
    const double x = hi;
    const double y = partials_[--n];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0.0) break;
  }
  // When the error left below the rounded top has the same sign as the next lower partial, the
  // true sum lies past a half-way point. If hi + 2*lo is exact, that tie is confirmed and hi moves
  // outward.
  if (n > 0 && ((lo < 0.0 && partials_[n - 1] < 0.0) || (lo > 0.0 && partials_[n - 1] > 0.0))) {
    const double y = lo * 2.0;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  return hi;
}
