#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

// A label for every edge of a network, made of the labels of its ends
// (see lineLabelsFromEndings).
class ZarnLineLabelsFromEndings : public ZarnHandler {
 public:
  ZarnLineLabelsFromEndings(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  void applyContext() override {}
  void execute() override;
};
