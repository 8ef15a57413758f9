#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for strongly connected components.
class SCCs : public PlaceholderAlgorithm {
 public:
  SCCs(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(owner, HT_SCCS, L"SCCs", std::move(context), x, y) {}
};
