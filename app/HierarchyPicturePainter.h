#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "handlers/hierarchy/engine/HierarchyPicture.h"

// Draws hierarchy picture data on a device context: the background, then
// rectangles, lines (both ends covered), dots and texts in the given font.
void paintPicture(wxDC& dc, const HierarchyPicture& picture, const wxFont& font);
// The picture drawn into a bitmap of its size.
wxBitmap pictureBitmap(const HierarchyPicture& picture, const wxFont& font);
