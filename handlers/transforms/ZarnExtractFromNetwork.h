#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// The subnetwork of the vertices that a partition selects (non-zero entries),
// and the partition restricted to them, in slices (see SlicedTransform).
class ZarnExtractFromNetwork : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  ZarnExtractFromNetwork(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                         int y);

  void applyContext() override {}

 protected:
  Transform beginTransform() override;
};
