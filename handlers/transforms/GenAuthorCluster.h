#pragma once
#include <memory>

#include "framework/Algorithm.h"

// The two-mode network authors x link clusters (see authorClusterNetwork).
class GenAuthorCluster : public Algorithm {
 public:
  static const HandlerDescription& describe();

  GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
