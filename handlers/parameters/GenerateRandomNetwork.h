#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// Publishes a random network of 1000 vertices (see RandomNetworkGrower) when
// a run is prepared and its output is obsolete, seeding rand() with the time
// at every preparation. Nothing upstream makes the output obsolete, so the
// network is grown once per plan session and reused by later runs.
class GenerateRandomNetwork : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  GenerateRandomNetwork(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                        int y);

  void applyContext() override {}
  void prepareRun() override;
  void execute() override { reportDone(); }
};
