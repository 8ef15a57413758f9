#pragma once
#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <functional>

// The scrolled drawing area of a hierarchy picture (both scroll bars, 5
// pixels a step): paints its bitmap at the picture's origin, or nothing
// without one. Takes the focus on a click, so that the wheel reaches it.
class HierarchyCanvas : public wxScrolledCanvas {
 public:
  explicit HierarchyCanvas(wxWindow* parent);

  // Shows the bitmap (an empty one clears the area) over a scrolled area of its size.
  void setPicture(const wxBitmap& bitmap);
  const wxBitmap& picture() const { return picture_; }
  // The point of the picture under a point of the window.
  wxPoint picturePoint(const wxPoint& windowPoint) const { return CalcUnscrolledPosition(windowPoint); }

 private:
  wxBitmap picture_;
};

// Fills the panel with an "Export" button (right-aligned, calling exportContent)
// over a hierarchy canvas, which is returned.
HierarchyCanvas* addExportableCanvas(wxWindow& panel, std::function<void()> exportContent);
