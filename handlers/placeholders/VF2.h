#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for VF2 subgraph matching; the catalogue's unbuilt network operations create it too.
class VF2 : public PlaceholderAlgorithm {
 public:
  VF2(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(owner, HT_VF2, L"VF2", std::move(context), x, y) {}
};
