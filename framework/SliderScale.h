#pragma once
#include <string>

// The mapping between a slider's integer position 0..steps and its value in
// [min, max], and the value's text with a fixed number of decimals.
class SliderScale {
 public:
  void setup(int decimals, int steps, double min, double max, double defaultValue);

  // (value - min) / (max - min) * steps truncated toward zero and kept within
  // 0..steps, as the slider control holds it; 0 for an empty range.
  int positionOf(double value) const;
  // The position whose value lies nearest to value (a typed value snaps to
  // it), kept within 0..steps; 0 for an empty range or no steps.
  int nearestPosition(double value) const;
  // min + position / steps * (max - min); min when steps is 0.
  double valueAt(int position) const;
  // "Range MIN to MAX in STEPS steps", the numbers in the value format.
  std::wstring rangeText() const;
  // The value with "%.<decimals>f".
  std::wstring format(double value) const;

  int steps() const { return steps_; }
  double min() const { return min_; }
  double max() const { return max_; }
  double defaultValue() const { return default_; }

 private:
  int decimals_ = 0;
  int steps_ = 100;
  double min_ = 0.0;
  double max_ = 100.0;
  double default_ = 50.0;
};
