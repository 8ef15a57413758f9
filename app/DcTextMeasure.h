#pragma once
#include <wx/dc.h>

#include "plan/TextMeasure.h"

// Measures text with a device context's current font.
class DcTextMeasure : public TextMeasure {
 public:
  explicit DcTextMeasure(const wxDC& dc) : dc_(dc) {}
  TextExtent extent(const std::wstring& text) const override {
    const wxSize size = dc_.GetTextExtent(wxString(text));
    return {size.GetWidth(), size.GetHeight()};
  }

 private:
  const wxDC& dc_;
};
