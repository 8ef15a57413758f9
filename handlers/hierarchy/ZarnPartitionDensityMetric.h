#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class PartitionDensityProfile;

// The partition density of the dissimilarity cut at every entry of the
// dissimilarity vector, the tree's leaves being the network's edges (see
// PartitionDensityProfile), computed in slices of about kStepBudget per step.
// Inputs that do not fit are a reported failure.
class ZarnPartitionDensityMetric : public ZarnHandler {
 public:
  ZarnPartitionDensityMetric(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                             int y);
  ~ZarnPartitionDensityMetric() override;

  void applyContext() override {}
  void execute() override;
  void abandonWork() override;

 private:
  std::unique_ptr<PartitionDensityProfile> profile_;  // the profile under way, if any
};
