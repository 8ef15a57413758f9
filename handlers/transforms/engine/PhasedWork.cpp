/*
 * Runs the queued phases one chunk at a time. It keeps its position (phase, counted flag, next
 * item and count) between calls, so a later runSlice resumes where the last one stopped.
 */
#include "handlers/transforms/engine/PhasedWork.h"

#include <algorithm>
#include <utility>

void PhasedWork::addPhase(Count count, Walk walk) { phases_.push_back({std::move(count), std::move(walk)}); }

void PhasedWork::addStep(std::function<void()> step) {
  addPhase([] { return 1LL; }, [step = std::move(step)](long long, long long) { step(); });
}

bool PhasedWork::runSlice(Clock::duration budget) { return advance(Clock::now() + budget); }

void PhasedWork::runToEnd() { advance(Clock::time_point::max()); }

bool PhasedWork::advance(Clock::time_point deadline) {
  while (phase_ < phases_.size()) {
    Phase& phase = phases_[phase_];
    if (!counted_) {
      count_ = phase.count();
      next_ = 0;
      counted_ = true;
    }
    // Each pass walks at most one chunk. A phase whose count is 0 ends without calling its walk.
    if (next_ < count_) {
      const long long last = std::min(count_, next_ + kItemsPerClockRead);
      phase.walk(next_, last);
      next_ = last;
    }
    if (next_ >= count_) {
      ++phase_;
      counted_ = false;
    }
    // There is no clock read after the last phase, so a finished work returns true.
    if (phase_ < phases_.size() && Clock::now() >= deadline) return false;
  }
  return true;
}

double PhasedWork::fractionDone() const {
  if (phases_.empty()) return 1.0;
  const double inPhase = counted_ && count_ > 0 ? double(next_) / double(count_) : 0.0;
  // With 4 phases and the third one halfway done, the result is (2 + 0.5) / 4 = 0.625.
  return (double(phase_) + inPhase) / double(phases_.size());
}
