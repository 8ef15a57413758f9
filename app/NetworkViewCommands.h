#pragma once
#include <wx/string.h>

class NetworkViewCanvas;

// The network view's context-menu items that act on the shown network.
enum NetworkViewMenuItem {
  CMD_EXPORT_SVG = 1060,
  CMD_NODE_PARTITION = 1061,
  CMD_LINK_PARTITION = 1062,
  CMD_PROJECT_ON_PLANE = 1063
};

// Whether the item applies now: 1060 with a network shown, 1061 with nodes
// selected, 1062 with edges or arcs selected, 1063 with planes visible,
// exactly one plane and nodes selected.
bool viewMenuItemEnabled(NetworkViewCanvas& canvas, int item);
// Carries out the item: 1060 asks for a file and exports the view to it,
// 1061 and 1062 publish the selection's partition, 1063 projects the selected
// nodes onto the plane.
void runViewMenuItem(NetworkViewCanvas& canvas, int item);

// Exports the view as SVG to path; a failure is shown in a message box with
// its reason. Returns whether the file was written.
bool exportSvgShowingErrors(NetworkViewCanvas& canvas, const wxString& path);
