#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The partition with every cluster not named in the cluster vector set to 0.
class SelectClustersFromPartition : public Algorithm {
 public:
  static const HandlerDescription& describe();

  SelectClustersFromPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                              int x, int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
