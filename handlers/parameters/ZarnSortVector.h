#pragma once
#include <memory>

#include "framework/Algorithm.h"

// Publishes the elements of a vector of doubles in ascending order; NaN
// elements, which have no place in that order, go last.
class ZarnSortVector : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnSortVector(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
