#pragma once
#include <wx/string.h>

#include <functional>

class wxAuiManager;
class wxFrame;
class wxMenu;
class wxMenuEvent;
class wxCommandEvent;

// The View menu of the main window: one check item for every pane, from one
// table, checked while its pane is shown and showing or hiding it; a pane
// closed with its own button is only hidden, so the menu brings it back.
// "Reset Layout" runs the window's reset of its layout.
class ViewMenu {
 public:
  // Binds the menu's commands on the frame, whose panes aui manages.
  ViewMenu(wxFrame& frame, wxAuiManager& aui, std::function<void()> resetLayout);
  ViewMenu(const ViewMenu&) = delete;
  ViewMenu& operator=(const ViewMenu&) = delete;

  // Appends the pane items and Reset Layout.
  static void fill(wxMenu& menu);
  // The id of the item that shows and hides the pane of the AUI name, or wxNOT_FOUND.
  static int itemOf(const wxString& paneName);

 private:
  void onPaneItem(wxCommandEvent& event);
  void onMenuOpen(wxMenuEvent& event);

  wxFrame& frame_;
  wxAuiManager& aui_;
  std::function<void()> resetLayout_;
};
