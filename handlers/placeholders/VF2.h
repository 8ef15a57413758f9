#pragma once
#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/PlaceholderAlgorithm.h"

// Placeholder for VF2 subgraph matching; the catalogue's unbuilt network operations create it too.
class VF2 : public PlaceholderAlgorithm {
 public:
  static const HandlerDescription& describe() {
    static const HandlerDescription description =
        describePlaceholder(HT_VF2, &createHandlerOf<VF2>, L"VF2", L"", L"VF2");
    return description;
  }

  VF2(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : PlaceholderAlgorithm(describe(), owner, std::move(context), x, y) {}
};
