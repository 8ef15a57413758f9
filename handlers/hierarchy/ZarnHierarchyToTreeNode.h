#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The linked tree of TreeNode objects (with heights) of a link hierarchy and
// its dissimilarities, as the hierarchy viewer reads it.
class ZarnHierarchyToTreeNode : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnHierarchyToTreeNode(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
