#pragma once
#include "framework/Algorithm.h"

// An algorithm that can be placed in a plan, saved and loaded, but has no
// pins and never runs: its inputs are never ready, so a plan holding one runs
// until it is stopped.
class PlaceholderAlgorithm : public Algorithm {
 public:
  PlaceholderAlgorithm(ExecutionManagerInterface* owner, int handlerType, const std::wstring& description,
                       std::unique_ptr<HandlerContext> context, int x, int y)
      : Algorithm(owner, handlerType, description, std::move(context), x, y) {}

  void applyContext() override {}
  void run() override {}
  bool inputsReady() const override { return false; }
};
