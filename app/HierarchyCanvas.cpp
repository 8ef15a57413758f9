/*
 * Shows a bitmap in a scrolled white canvas painted through a buffered DC. addExportableCanvas
 * builds a panel that pairs such a canvas with an Export button.
 */
#include "app/HierarchyCanvas.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>

HierarchyCanvas::HierarchyCanvas(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS) {
  // The paint background style lets the buffered paint cover the whole area without a separate
  // erase.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(5, 5);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // DoPrepareDC shifts the origin by the scroll position, so the bitmap drawn at 0,0 scrolls
    // with the view.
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
  // The virtual size equals the bitmap's, so the scroll bars span it exactly. At 5 pixels a step,
  // a picture 1000 pixels wide gives 200 steps.
  SetVirtualSize(bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0));
  Refresh(false);
}

HierarchyCanvas* addExportableCanvas(wxWindow& panel, std::function<void()> exportContent) {
  auto* exportButton = new wxButton(&panel, wxID_ANY, "Export", wxDefaultPosition, wxSize(-1, 20));
  auto* canvas = new HierarchyCanvas(&panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(exportButton, 0, wxALIGN_RIGHT);
  sizer->Add(canvas, 1, wxEXPAND);
  panel.SetSizer(sizer);
  exportButton->Bind(wxEVT_BUTTON,
                     [exportContent = std::move(exportContent)](wxCommandEvent&) { exportContent(); });
  return canvas;
}
