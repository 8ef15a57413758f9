#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterSlider;

// Publishes the number chosen with a slider. The context holds the range
// (MIN, MAX), DEFAULT and VALUE (SimpleDouble) and STEPS (SimpleInt); the
// slider writes VALUE as the user moves it.
class ZarnDoubleSliderParameter : public ZarnHandler {
 public:
  ZarnDoubleSliderParameter(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

  // Sets the slider up from the context, with 5 decimals.
  void applyContext() override;
  // Stores the slider's value under VALUE and makes the output (and everything downstream) obsolete.
  void parametersChanged() override;
  // Publishes VALUE unless the output is current and already holds it.
  void execute() override;

  ParameterSlider& slider() const { return *slider_; }

 private:
  double contextDouble(const wchar_t* key, double fallback) const;

  ParameterSlider* slider_;
};
