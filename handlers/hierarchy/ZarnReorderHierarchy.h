#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// The leaf order of a hierarchy tree in which the branches of its dendrogram do
// not cross (see hierarchyLeafOrder).
class ZarnReorderHierarchy : public ZarnHandler {
 public:
  ZarnReorderHierarchy(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                       int y);

  void applyContext() override {}
  void execute() override;
};
