#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// A colour per partition entry (0xBBGGRR, see clusterColor); cluster 0 gets 0.
class ZarnPartitionToColorVec : public ZarnHandler {
 public:
  ZarnPartitionToColorVec(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}
  void execute() override;
};
