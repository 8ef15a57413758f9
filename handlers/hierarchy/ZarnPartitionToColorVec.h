#pragma once
#include <memory>

#include "framework/Algorithm.h"

// A colour per partition entry (0xBBGGRR, see clusterColor); cluster 0 gets 0.
class ZarnPartitionToColorVec : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnPartitionToColorVec(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
