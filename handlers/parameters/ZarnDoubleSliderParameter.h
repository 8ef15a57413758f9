#pragma once
#include <memory>

#include "framework/ContextKey.h"
#include "framework/ZarnHandler.h"
#include "model/SimpleValues.h"

class ParameterSlider;

// Publishes the number chosen with a slider. The context holds the range,
// default and steps of its definition panel and VALUE, which the slider
// writes as the user moves it.
class ZarnDoubleSliderParameter : public ZarnHandler {
 public:
  static const ContextKey<SimpleDouble> kValue;
  static const HandlerDescription& describe();

  ZarnDoubleSliderParameter(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  // Sets the slider up from the context, with 5 decimals.
  void applyContext() override;
  // Stores the slider's value under VALUE and makes the output (and everything downstream) obsolete.
  void parametersChanged() override;
  // Sets VALUE to value kept within the slider's range, moves the slider to it
  // and makes the output obsolete.
  void setValue(double value);
  // Publishes VALUE unless the output is current and already holds it.
  void execute() override;

  ParameterSlider& slider() const { return *slider_; }

 private:
  ParameterSlider* slider_;
};
