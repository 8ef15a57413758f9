#pragma once
#include <functional>
#include <vector>

class ZarnExecutionManager;

// Feeds step events to running plans for a slice of time, so that a window
// driving runs from idle time keeps painting and taking input between slices.
class StepDriver {
 public:
  // clockMs: milliseconds of a monotonic clock.
  explicit StepDriver(std::function<long long()> clockMs) : clockMs_(std::move(clockMs)) {}

  // Posts step events to every running plan, in turn, until none is running
  // or budgetMs have passed (the clock is read every kRoundsPerClockRead
  // rounds). True when a plan is still running afterwards.
  bool runSlice(const std::vector<ZarnExecutionManager*>& plans, long long budgetMs) const;

 static constexpr unsigned kRoundsPerClockRead = 16;

 private:
  std::function<long long()> clockMs_;
};
