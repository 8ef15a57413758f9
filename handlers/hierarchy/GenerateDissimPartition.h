#pragma once
#include <memory>

#include "framework/Algorithm.h"

// Cuts a hierarchy tree at the threshold of its DOUBLE input (see
// DissimilarityCut) and publishes the partition and the number of clusters.
// A tree and dissimilarity vector that do not fit (leaves != entries + 1) are
// a reported failure that gives both sizes.
class GenerateDissimPartition : public Algorithm {
 public:
  static const HandlerDescription& describe();

  GenerateDissimPartition(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                          int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
