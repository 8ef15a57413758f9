#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// The two-mode network authors x link clusters (see authorClusterNetwork).
class GenAuthorCluster : public ZarnHandler {
 public:
  GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}
  void execute() override;
};
