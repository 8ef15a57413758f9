#pragma once
#include <functional>
#include <memory>

#include "framework/Algorithm.h"
#include "framework/StepBudget.h"
#include "handlers/transforms/engine/PhasedWork.h"

// A transform whose work walks the lines of the network on input 0: when an
// output is obsolete it begins the work on the inputs and runs it in slices of
// stepBudget, one per execution step, reporting "<catalogue name>: N of M
// lines" between them; the slice that ends the work publishes its results and
// reports done. Work under way is dropped, unpublished, when the run is stopped,
// an input changes or the work fails.
class SlicedTransform : public SlicedAlgorithm {
 public:
  // The work on the current inputs and what publishes its results.
  struct Transform {
    std::unique_ptr<PhasedWork> work;
    std::function<void()> publish;
  };

  ~SlicedTransform() override;

  void abandonWork() override;

  // How long one execution step works on the transform.
  PhasedWork::Clock::duration stepBudget = kStepBudget;

 protected:
  using SlicedAlgorithm::SlicedAlgorithm;

  // Begins the work and runs it for what is left of the step.
  void compute() final;
  bool workUnderWay() const final { return transform_.work != nullptr; }
  void continueWork() final { continueTransform(stepBudget); }

  // The work on the inputs, whose publish closure may refer to the work (it
  // runs before the work is dropped). Throws for inputs it cannot work on.
  virtual Transform beginTransform() = 0;

  // A Transform of work whose results publishResults(work) publishes.
  template <typename Work, typename Publish>
  static Transform transformOf(std::unique_ptr<Work> work, Publish publishResults) {
    Work& started = *work;
    return {std::move(work), [&started, publishResults] { publishResults(started); }};
  }

 private:
  void continueTransform(PhasedWork::Clock::duration budget);

  Transform transform_;  // the work under way, if any
  long long lines_ = 0;  // the line count of the network it walks
};
