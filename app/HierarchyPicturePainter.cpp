/*
 * Renders hierarchy picture data in fixed layers: background, filled rectangles, lines, filled
 * dots, then texts, so later layers cover earlier ones. Antialiasing is turned off wherever the DC
 * has a graphics context, keeping 1-pixel edges sharp. pictureBitmap draws the picture into a
 * 24-bit memory bitmap.
 */
#include "app/HierarchyPicturePainter.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace {
wxColour colourOf(const PictureColour& c) { return wxColour(c.red, c.green, c.blue); }

// Gives -1, 0 or 1.
int sign(int value) { return (value > 0) - (value < 0); }
}  // namespace

void paintPicture(wxDC& dc, const HierarchyPicture& picture, const wxFont& font) {
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetBackground(wxBrush(colourOf(picture.background)));
  dc.Clear();
  for (const PictureRect& r : picture.rects) {
    dc.SetPen(wxPen(colourOf(r.colour), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colourOf(r.colour), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(r.x, r.y, r.width, r.height);
  }
  for (const PictureLine& l : picture.lines) {
    dc.SetPen(wxPen(colourOf(l.colour), 1, wxPENSTYLE_SOLID));
    // DrawLine leaves out its last pixel: go one further.
    const int dx = sign(l.x2 - l.x1);
    const int dy = sign(l.y2 - l.y1);
    // Example: a line from (2,5) to (6,5) has dx 1 and dy 0, so it is drawn to (7,5) and pixel 6
    // is covered. A zero-length line gets dx 1, so its single pixel still shows.
    dc.DrawLine(l.x1, l.y1, l.x2 + (dx || dy ? dx : 1), l.y2 + dy);
  }
  for (const PictureDot& d : picture.dots) {
    dc.SetPen(wxPen(colourOf(d.colour), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colourOf(d.colour), wxBRUSHSTYLE_SOLID));
    dc.DrawEllipse(d.x, d.y, d.size, d.size);
  }
  dc.SetFont(font);
  for (const PictureText& t : picture.texts) {
    dc.SetTextForeground(colourOf(t.colour));
    // A nonzero angle, in degrees, draws the text rotated.
    if (t.angle)
      dc.DrawRotatedText(wxString(t.text), t.x, t.y, t.angle);
    else
      dc.DrawText(wxString(t.text), t.x, t.y);
  }
}

wxBitmap pictureBitmap(const HierarchyPicture& picture, const wxFont& font) {
  // Width and height are at least 1, so an empty picture still gives a usable bitmap.
  wxBitmap bitmap(std::max(picture.width, 1), std::max(picture.height, 1), 24);
  wxMemoryDC dc(bitmap);
  paintPicture(dc, picture, font);
  // Deselecting the bitmap ends drawing into it before it is returned.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}
