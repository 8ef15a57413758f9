#pragma once
#include <memory>

#include "framework/Algorithm.h"

// A label for every edge of a network, made of the labels of its ends
// (see lineLabelsFromEndings).
class ZarnLineLabelsFromEndings : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnLineLabelsFromEndings(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  void applyContext() override {}

 protected:
  void compute() override;
};
