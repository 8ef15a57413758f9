#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// The two-mode network link clusters x keywords, with the mean keyword values
// of each cluster's vertices, and a colour per cluster (see KeywordClusterJoin).
class JoinKeywordsByPartition : public ZarnHandler {
 public:
  JoinKeywordsByPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}
  void execute() override;
};
