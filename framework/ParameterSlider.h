#pragma once
#include <string>

#include "framework/ParameterWidget.h"

// A captioned slider over a range of doubles, with a value text and a status
// text (hidden until shown).
class ParameterSlider : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Sets the scale and puts the slider at the position of value.
  virtual void setup(int decimals, int steps, double min, double max, double defaultValue, double value) = 0;
  virtual double value() const = 0;
  // The range of the last setup.
  virtual double minimum() const = 0;
  virtual double maximum() const = 0;
  virtual void setStatusText(const std::wstring& text) = 0;
  virtual void showStatusText(bool shown) = 0;

  // The handler context key whose value the slider shows; empty when none.
  std::wstring contextKey;
};
