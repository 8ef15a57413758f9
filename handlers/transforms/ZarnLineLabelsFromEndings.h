#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// A label for every edge of a network, made of the labels of its ends
// (see LineLabels), in slices (see SlicedTransform).
class ZarnLineLabelsFromEndings : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  ZarnLineLabelsFromEndings(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  void applyContext() override {}

 protected:
  Transform beginTransform() override;
};
