#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// The hierarchy tree (child pairs) of a link hierarchy.
class ZarnHierarchyToTree : public ZarnHandler {
 public:
  ZarnHierarchyToTree(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                      int y);

  void applyContext() override {}
  void execute() override;
};
