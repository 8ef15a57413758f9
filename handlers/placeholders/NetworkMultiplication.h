/*
 * Declares network multiplication as a pinless placeholder algorithm type; instances take a
 * position and a context but do no work.
 */
#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for network multiplication.
class NetworkMultiplication : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    // The box text is just "Multiplication", and the catalogue description is empty.
    static const HandlerDescription description =
        describePlaceholder(HT_NETWORK_MULTIPLICATION, &createHandlerOf<NetworkMultiplication>,
                            L"Network Multiplication", L"", L"Multiplication");
    return description;
  }

  NetworkMultiplication(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                        int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
