#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterDendrogram;

// Shows a merge tree with its dissimilarities as a dendrogram, with the
// optional leaf order, labels, label colours, threshold line and side curve.
// It has no outputs: without a window a run checks the data and reports done.
class ZarnTreeView : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnTreeView(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}
  // Hands the inputs to the dendrogram once they are ready; data that does
  // not fit the tree is a reported failure.
  void execute() override;
  // A stream attached or detached on an input, or new input data, blanks the dendrogram.
  void pinConnected(HandlerPin& pin) override;
  void pinDisconnected(HandlerPin& pin) override { pinConnected(pin); }
  void inputChanged(HandlerPin& pin) override;

  // Moves the threshold to value (a click on the side curve) when a double
  // slider feeds the threshold pin: the slider takes the value and what
  // depends on it becomes obsolete. Tells whether there was such a slider.
  bool setThreshold(double value);

  ParameterDendrogram& dendrogram() const { return *dendrogram_; }

 private:
  static constexpr int kThresholdPin = 5;
  ParameterDendrogram* dendrogram_;
};
