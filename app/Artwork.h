#pragma once
#include <wx/bitmap.h>

// A bitmap of the program root's "Graphics" folder by file name ("Play.png");
// a file that is missing or does not load gives the window system's
// missing-image icon and a line on standard error.
wxBitmap graphicsBitmap(const char* fileName);
