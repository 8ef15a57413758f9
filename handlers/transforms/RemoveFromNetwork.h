#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// A copy of a network without its edges, arcs, loops or repeated lines, as
// OPTION (and SUB_OPTION for repeated lines) of the context say; see
// removeFromNetwork. The options are read at creation and again by
// applyContext, which makes the output obsolete when they changed. Runs in
// slices (see SlicedTransform).
class RemoveFromNetwork : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  RemoveFromNetwork(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override;

  int option() const { return option_; }
  int subOption() const { return subOption_; }

 protected:
  // An option outside the lists (a hand-made plan file) is a reported failure.
  Transform beginTransform() override;

 private:
  int option_;
  int subOption_;
};
