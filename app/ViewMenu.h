#pragma once
#include <wx/string.h>

class wxAuiManager;
class wxFrame;
class wxMenu;
class wxMenuEvent;
class wxCommandEvent;

// The View menu of the main window: one check item for every pane, from one
// table, checked while its pane is shown and showing or hiding it; a pane
// closed with its own button is only hidden, so the menu brings it back.
// "Reset Layout" returns to the layout remembered when the window was built
// (floating parameter panes stay as they are).
class ViewMenu {
 public:
  // Binds the menu's commands on the frame, whose panes aui manages.
  ViewMenu(wxFrame& frame, wxAuiManager& aui);
  ViewMenu(const ViewMenu&) = delete;
  ViewMenu& operator=(const ViewMenu&) = delete;

  // Appends the pane items and Reset Layout.
  static void fill(wxMenu& menu);
  // Remembers the layout as it is now: the one Reset Layout returns to.
  void rememberLayout();
  // The id of the item that shows and hides the pane of the AUI name, or wxNOT_FOUND.
  static int itemOf(const wxString& paneName);

 private:
  void onPaneItem(wxCommandEvent& event);
  void onMenuOpen(wxMenuEvent& event);
  void resetLayout();

  wxFrame& frame_;
  wxAuiManager& aui_;
  wxString layout_;
};
