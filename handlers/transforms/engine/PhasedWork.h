#pragma once
#include <chrono>
#include <functional>
#include <vector>

// Work that walks its items in phases and can stop between two chunks of items
// and go on later, with the result of one uninterrupted run. A phase's count
// runs when the phase begins (earlier phases may decide it), then its walk
// takes the items [first, last) chunk by chunk, in order. The clock is read
// once per chunk of kItemsPerClockRead items and after every step.
class PhasedWork {
 public:
  using Clock = std::chrono::steady_clock;
  using Count = std::function<long long()>;
  using Walk = std::function<void(long long first, long long last)>;

  static constexpr long long kItemsPerClockRead = 4096;

  PhasedWork() = default;
  PhasedWork(const PhasedWork&) = delete;
  PhasedWork& operator=(const PhasedWork&) = delete;
  virtual ~PhasedWork() = default;

  // Appends a phase; phases run in the order they were added.
  void addPhase(Count count, Walk walk);
  // Appends a phase of one item.
  void addStep(std::function<void()> step);

  // Works for about budget (at least one chunk or step); true once every phase
  // is done. An exception of a phase leaves the work unusable.
  bool runSlice(Clock::duration budget);
  void runToEnd();

  // The part of the work done, each phase counting the same.
  double fractionDone() const;

 private:
  struct Phase {
    Count count;
    Walk walk;
  };

  bool advance(Clock::time_point deadline);

  std::vector<Phase> phases_;
  size_t phase_ = 0;      // the phase under way, or phases_.size() at the end
  bool counted_ = false;  // whether the phase under way has its count
  long long next_ = 0;    // its next item
  long long count_ = 0;   // its item count
};
