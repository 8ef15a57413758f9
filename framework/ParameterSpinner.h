#pragma once
#include <string>

#include "framework/ParameterWidget.h"

// A captioned integer spin control (values from 1 up) with a side text.
class ParameterSpinner : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  virtual void setup(int value, const std::wstring& text) = 0;
  virtual void setText(const std::wstring& text) = 0;
  virtual int value() const = 0;
};
