#pragma once
#include <chrono>
#include <memory>

#include "framework/Algorithm.h"
#include "framework/StepBudget.h"

class PartitionDensityProfile;

// The partition density of the dissimilarity cut at every entry of the
// dissimilarity vector, the tree's leaves being the network's edges (see
// PartitionDensityProfile), computed in slices of about kStepBudget per step.
// Inputs that do not fit are a reported failure.
class ZarnPartitionDensityMetric : public SlicedAlgorithm {
 public:
  static const HandlerDescription& describe();

  ZarnPartitionDensityMetric(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                             int y);
  ~ZarnPartitionDensityMetric() override;

  void applyContext() override {}
  void abandonWork() override;

 protected:
  // Begins the profile and works on it for what is left of the step; the next
  // steps continue it.
  void compute() override;
  bool workUnderWay() const override { return profile_ != nullptr; }
  void continueWork() override { continueProfile(kStepBudget); }

 private:
  // One slice of at most budget; publishes and reports done at the end.
  void continueProfile(std::chrono::steady_clock::duration budget);

  std::unique_ptr<PartitionDensityProfile> profile_;  // the profile under way, if any
};
