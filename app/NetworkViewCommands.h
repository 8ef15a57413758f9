#pragma once
#include <wx/string.h>

#include "view/ViewMenuItems.h"

class NetworkViewCanvas;

// Whether the context-menu item (ViewMenuItem) applies to the canvas now;
// 1063 also needs a network the view may edit.
bool viewMenuItemEnabled(NetworkViewCanvas& canvas, int item);
// Carries out the item: 1060 asks for a file and exports the view to it,
// 1061 and 1062 publish the selection's partition, 1063 projects the selected
// nodes onto the plane.
void runViewMenuItem(NetworkViewCanvas& canvas, int item);

// Exports the view as SVG to path; a failure is shown in a message box with
// its reason. Returns whether the file was written.
bool exportSvgShowingErrors(NetworkViewCanvas& canvas, const wxString& path);
