/*
 * Adapts a wxWindow to TextMeasure by asking the window for the pixel size of text in its font.
 * The window is held by reference, so it must outlive the measurer.
 */
#pragma once
#include <wx/window.h>

#include "plan/TextMeasure.h"

// Measures text in a window's font.
class WindowTextMeasure : public TextMeasure {
 public:
  explicit WindowTextMeasure(const wxWindow& window) : window_(window) {}
  TextExtent extent(const std::wstring& text) const override {
    const wxSize size = window_.GetTextExtent(wxString(text));
    return {size.GetWidth(), size.GetHeight()};
  }

 private:
  const wxWindow& window_;
};
