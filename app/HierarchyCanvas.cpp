#include "app/HierarchyCanvas.h"

#include <wx/dcbuffer.h>

HierarchyCanvas::HierarchyCanvas(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(5, 5);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (picture_.IsOk()) dc.DrawBitmap(picture_, 0, 0);
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    SetFocus();
    event.Skip();
  });
}

void HierarchyCanvas::setPicture(const wxBitmap& bitmap) {
  picture_ = bitmap;
  SetVirtualSize(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0));
  Refresh(false);
}
