#pragma once
#include <string>

#include "framework/ParameterSpinner.h"

// A spin control without a window: it holds its value and side text.
class HeadlessSpinner : public ParameterSpinner {
 public:
  HeadlessSpinner(ParameterContainer& container, const std::wstring& caption);

  // The lower bound becomes 1.
  void setup(int value, const std::wstring& text) override;
  void setText(const std::wstring& text) override { text_ = text; }
  int value() const override { return value_; }

  // The user sets a value (kept at or above the lower bound).
  void change(int value);

  const std::wstring& caption() const { return caption_; }
  const std::wstring& text() const { return text_; }

 private:
  std::wstring caption_;
  int minimum_ = 0;
  int value_ = 0;
  std::wstring text_ = L"0";
};
