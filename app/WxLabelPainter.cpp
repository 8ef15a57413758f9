/*
 * Draws one line of label text, green on black, into a 24-bit bitmap and returns its RGB bytes.
 * The line height is measured once and cached in lineHeight_, where zero means not yet measured.
 */
#include "app/WxLabelPainter.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/image.h>

#include <algorithm>

WxLabelPainter::WxLabelPainter()
    : font_(wxFontEnumerator::IsValidFacename("Arial") ? wxFontInfo(10).FaceName("Arial")
                                                       : wxFontInfo(10).Family(wxFONTFAMILY_SWISS)) {}

int WxLabelPainter::lineHeight() {
  if (lineHeight_ == 0) {
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font_);
    // Measuring needs a device context, so a 1x1 bitmap serves as its target, and the extra pixel
    // adds spacing below the text.
    lineHeight_ = dc.GetTextExtent("Xy").GetHeight() + 1;
  }
  return lineHeight_;
}

std::vector<uint8_t> WxLabelPainter::paint(const std::string& text, int bitmapWidth, int& width) {
  const int height = lineHeight();
  wxBitmap bitmap(bitmapWidth, height, 24);
  const wxString label(text.c_str(), wxConvLibc);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetFont(font_);
    dc.SetTextForeground(wxColour(0, 255, 0));
    dc.DrawText(label, 0, 0);
    // The width reported is clipped to the bitmap, so text 150 pixels wide in a 128-pixel bitmap
    // reports 128.
    width = std::min(bitmapWidth, dc.GetTextExtent(label).GetWidth());
  }
  const wxImage image = bitmap.ConvertToImage();
  // The DC's block has ended, so the bitmap is released before it is converted. The result holds
  // bitmapWidth*height*3 bytes of RGB rows; a 128x14 bitmap gives 5376 bytes.
  return std::vector<uint8_t>(image.GetData(), image.GetData() + size_t(bitmapWidth) * size_t(height) * 3);
}
