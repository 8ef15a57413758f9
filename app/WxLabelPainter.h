#pragma once
#include <wx/font.h>

#include "view/LabelPainter.h"

// Label texts drawn with wxMemoryDC in "Arial" 10 pt, or the default sans
// font where Arial is missing.
class WxLabelPainter : public LabelPainter {
 public:
  WxLabelPainter();
  int lineHeight() override;
  std::vector<uint8_t> paint(const std::string& text, int bitmapWidth, int& width) override;

 private:
  wxFont font_;
  int lineHeight_ = 0;
};
