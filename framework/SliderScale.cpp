/*
 * Maps a slider's integer positions to values in its range and back, and formats values with a
 * fixed number of decimals.
 */
#include "framework/SliderScale.h"

#include <algorithm>
#include <cmath>

#include "model/TextConversion.h"

void SliderScale::setup(int decimals, int steps, double min, double max, double defaultValue) {
  decimals_ = decimals;
  steps_ = steps;
  min_ = min;
  max_ = max;
  default_ = defaultValue;
}

int SliderScale::positionOf(double value) const {
  // For example, with a range of 0 to 100 in 100 steps, 37.9 gives position 37.9, truncated to 37.
  // A value of 150 is kept at 100.
  const double position = (value - min_) / (max_ - min_) * steps_;
  // When min equals max, the division gives an infinite or NaN position, which maps to 0.
  if (!std::isfinite(position) || steps_ <= 0) return 0;
  return static_cast<int>(std::clamp(std::trunc(position), 0.0, static_cast<double>(steps_)));
}

int SliderScale::nearestPosition(double value) const {
  const double position = (value - min_) / (max_ - min_) * steps_;
  if (!std::isfinite(position) || steps_ <= 0) return 0;
  // Rounds instead of truncating, so 37.9 gives 38.
  return static_cast<int>(std::clamp(std::round(position), 0.0, static_cast<double>(steps_)));
}

double SliderScale::valueAt(int position) const {
  // Zero steps would divide by zero, so every position gives min.
  if (steps_ == 0) return min_;
  return min_ + static_cast<double>(position) / steps_ * (max_ - min_);
}

// decimals_ is the "%.*f" precision: with 2 decimals, 3.14159 formats as "3.14".
std::wstring SliderScale::format(double value) const { return toWide(formatText("%.*f", decimals_, value)); }

std::wstring SliderScale::rangeText() const {
  return L"Range " + format(min_) + L" to " + format(max_) + L" in " + std::to_wstring(steps_) + L" steps";
}
