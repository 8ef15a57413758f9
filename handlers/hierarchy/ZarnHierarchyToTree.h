#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The hierarchy tree (child pairs) of a link hierarchy.
class ZarnHierarchyToTree : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnHierarchyToTree(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                      int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
