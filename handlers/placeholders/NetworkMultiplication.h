#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for network multiplication.
class NetworkMultiplication : public PlaceholderAlgorithm {
 public:
  NetworkMultiplication(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                        int y)
      : PlaceholderAlgorithm(owner, HT_NETWORK_MULTIPLICATION, L"Multiplication", std::move(context), x, y) {}
};
