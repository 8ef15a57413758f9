#pragma once
#include <vector>

// A running sum of doubles kept exactly (Shewchuk's non-overlapping partials),
// so that terms can be added and taken out again without drift. Infinite and
// not-a-number terms are counted apart and dominate the value as in ordinary
// addition.
class ExactSum {
 public:
  void add(double x);
  // Takes out a term added before.
  void remove(double x);
  // The exact sum rounded to the nearest double.
  double value() const;

 private:
  void addFinite(double x);

  std::vector<double> partials_;  // increasing magnitude, non-overlapping
  long long positiveInfinities_ = 0;
  long long negativeInfinities_ = 0;
  long long notNumbers_ = 0;
};
