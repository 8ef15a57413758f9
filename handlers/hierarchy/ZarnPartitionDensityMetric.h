#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The partition density of the dissimilarity cut at every entry of the
// dissimilarity vector, the tree's leaves being the network's edges (see
// PartitionDensityProfile). Inputs that do not fit are a reported failure.
class ZarnPartitionDensityMetric : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnPartitionDensityMetric(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                             int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
