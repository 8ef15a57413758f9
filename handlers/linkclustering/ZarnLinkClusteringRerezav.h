#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// A catalogue entry without pins or work: it finishes at once.
class ZarnLinkClusteringRerezav : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnLinkClusteringRerezav(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  void applyContext() override {}
  void execute() override { reportDone(); }
};
