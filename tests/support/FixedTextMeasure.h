#pragma once
#include <string>

#include "plan/TextMeasure.h"

// A text measure for tests: every character the same width.
class FixedTextMeasure : public TextMeasure {
 public:
  explicit FixedTextMeasure(int charWidth = 6, int height = 13) : charWidth_(charWidth), height_(height) {}
  TextExtent extent(const std::wstring& text) const override {
    return {charWidth_ * static_cast<int>(text.size()), height_};
  }

 private:
  int charWidth_;
  int height_;
};
