#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// The partition with every cluster not named in the cluster vector set to 0.
class SelectClustersFromPartition : public ZarnHandler {
 public:
  SelectClustersFromPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                              int x, int y);

  void applyContext() override {}
  void execute() override;
};
