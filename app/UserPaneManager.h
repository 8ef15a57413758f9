#pragma once
#include <wx/aui/framemanager.h>

#include <set>
#include <string>

class UserPanel;
class parameterContainer;

// The floating panes of detached parameter widgets, one per main window.
// Pane names are "UserPane0", "UserPane1", ... in the order panes were first
// opened, never reused. A user panel lives from its container's first detach
// until the container goes (destroyPane); closing its pane only hides it and
// gives the widget back to the container.
class UserPaneManager {
 public:
  UserPaneManager(wxWindow& mainWindow, wxAuiManager& aui);
  ~UserPaneManager();
  UserPaneManager(const UserPaneManager&) = delete;
  UserPaneManager& operator=(const UserPaneManager&) = delete;

  // A new floating pane with the caption showing the widget, sized to it.
  UserPanel* openPane(const std::wstring& caption, wxWindow& widget, parameterContainer& container);
  // Shows a closed pane again with its widget, under the caption.
  void reopenPane(UserPanel& panel, const std::wstring& caption);
  // Hides the pane (its widget has gone back to its container).
  void closePane(UserPanel& panel);
  void renamePane(UserPanel& panel, const std::wstring& caption);
  // The user closed a pane: a user panel gives its widget back to its container.
  void paneClosed(wxWindow* window);
  // Removes the pane for good: the widget goes back to its container, which
  // forgets the panel, and the panel is destroyed.
  void destroyPane(UserPanel& panel);

  const std::set<UserPanel*>& panels() const { return panels_; }
  wxAuiPaneInfo& paneOf(UserPanel& panel);

 private:
  void onPaneClose(wxAuiManagerEvent& event);

  wxWindow& mainWindow_;
  wxAuiManager& aui_;
  int paneCount_ = 0;
  std::set<UserPanel*> panels_;
};
