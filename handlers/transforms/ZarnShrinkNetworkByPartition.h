#pragma once
#include <memory>

#include "framework/Algorithm.h"

// Checks that a partition fits a network; it shrinks nothing and its untyped
// outputs receive nothing.
class ZarnShrinkNetworkByPartition : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnShrinkNetworkByPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                               int x, int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
