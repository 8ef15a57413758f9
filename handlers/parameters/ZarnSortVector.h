#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// Publishes the elements of a vector of doubles in ascending order; NaN
// elements, which have no place in that order, go last.
class ZarnSortVector : public ZarnHandler {
 public:
  ZarnSortVector(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}
  void execute() override;
};
