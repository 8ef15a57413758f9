#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// The two-mode network link clusters x keywords, with the mean keyword values
// of each cluster's vertices, and a colour per cluster (see KeywordClusterJoin),
// in slices (see SlicedTransform).
class JoinKeywordsByPartition : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  JoinKeywordsByPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}

 protected:
  Transform beginTransform() override;
};
