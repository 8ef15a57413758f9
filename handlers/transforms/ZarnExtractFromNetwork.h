#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The subnetwork of the vertices that a partition selects (non-zero entries),
// and the partition restricted to them.
class ZarnExtractFromNetwork : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnExtractFromNetwork(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                         int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
