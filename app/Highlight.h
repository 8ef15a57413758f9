#pragma once
#include <wx/window.h>

// Paints a parameter panel's background in the colour "SELECTED_CONTROL" of
// the colour table when on, else in the system colour of button faces.
void paintHighlight(wxWindow& panel, bool on);
