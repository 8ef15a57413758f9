#pragma once
#include <memory>

#include "framework/Algorithm.h"

// A catalogue entry without pins or work: it finishes at once.
class ZarnLinkClusteringRerezav : public Algorithm {
 public:
  ZarnLinkClusteringRerezav(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  void applyContext() override {}
  bool inputsReady() const override { return true; }
  void run() override { reportDone(); }
};
