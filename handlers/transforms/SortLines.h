#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// A copy of a network with its lines sorted by (from, to, kind, relation),
// ascending for OPTION 0 and descending for OPTION 1. The option is read at
// creation and again by applyContext, which makes the output obsolete when it
// changed. Runs in slices (see SlicedTransform).
class SortLines : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  SortLines(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override;

  int option() const { return option_; }

 protected:
  // An option other than 0 and 1 (a hand-made plan file) is a reported failure.
  Transform beginTransform() override;

 private:
  int option_;
};
