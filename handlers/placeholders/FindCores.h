#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for core decomposition.
class FindCores : public PlaceholderAlgorithm {
 public:
  FindCores(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(owner, HT_FIND_CORES, L"Find cores", std::move(context), x, y) {}

  void run() override { reportDone(); }
};
