#pragma once
#include <string>

// Width and height of a text as the planner draws it, in pixels.
struct TextExtent {
  int width = 0;
  int height = 0;
};

// Measures text in the planner's font; the window measures with its device
// context, tests with a fixed rule.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual TextExtent extent(const std::wstring& text) const = 0;
};
