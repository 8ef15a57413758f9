/*
 * While on, paints a panel with the colour scheme's selected-control colour, or with the system
 * highlight when the scheme does not set it. While off, it uses the button-face colour.
 */
#include "app/Highlight.h"

#include <wx/settings.h>

#include "io/ColourScheme.h"

void paintHighlight(wxWindow& panel, bool on) {
  const Colour selected = colour(L"SELECTED_CONTROL");
  const wxColour highlight = selected.set ? wxColour(selected.red, selected.green, selected.blue)
                                          : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  panel.SetBackgroundColour(on ? highlight : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  panel.Refresh();
}
