#pragma once
#include <wx/aui/framemanager.h>

// The default arrangement of the main window's panes for a client area of
// the given size: the plan canvas at the top of the middle, the views area
// below it, one column at the right for Controls, Output, Project, Streams
// and Output Port Data; the panes of ordinary work shown, the others hidden
// (the views area keeps its visibility: it shows while the plan has views).
// The canvas and the views area get most of the window.
void applyDefaultLayout(wxAuiManager& aui, wxSize client);
