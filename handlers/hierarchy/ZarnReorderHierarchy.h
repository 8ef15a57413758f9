#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The leaf order of a hierarchy tree in which the branches of its dendrogram do
// not cross (see hierarchyLeafOrder).
class ZarnReorderHierarchy : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnReorderHierarchy(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                       int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
