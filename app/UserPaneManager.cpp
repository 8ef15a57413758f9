/*
 * Moves detached parameter widgets into floating AUI panes and gives them back to their
 * containers. openPane wraps a widget in a new UserPanel, registers it with the AUI manager under
 * the next "UserPaneN" name and records it in panels_. reopenPane, closePane and renamePane act on
 * the pane info that paneOf finds by the panel's window. When the user closes a pane, the close
 * event reaches paneClosed, which takes the widget out of the panel's sizer and has the container
 * reattach it; destroyPane does the same, then detaches and destroys the panel.
 */
#include "app/UserPaneManager.h"

#include "app/UserPanel.h"
#include "app/parameterContainer.h"

UserPaneManager::UserPaneManager(wxWindow& mainWindow, wxAuiManager& aui)
    : mainWindow_(mainWindow), aui_(aui) {
  // Bound here and unbound in the destructor, so no close event reaches the manager after it is
  // gone.
  mainWindow_.Bind(wxEVT_AUI_PANE_CLOSE, &UserPaneManager::onPaneClose, this);
}

UserPaneManager::~UserPaneManager() {
  mainWindow_.Unbind(wxEVT_AUI_PANE_CLOSE, &UserPaneManager::onPaneClose, this);
}

wxAuiPaneInfo& UserPaneManager::paneOf(UserPanel& panel) { return aui_.GetPane(&panel); }

UserPanel* UserPaneManager::openPane(const std::wstring& caption, wxWindow& widget,
                                     parameterContainer& container) {
  auto* panel = new UserPanel(&mainWindow_, widget, container);
  // The pane is the widget plus 10 pixels of width and 30 of height, so a 200x100 widget gives a
  // 210x130 floating pane.
  const wxSize size = widget.GetSize() + wxSize(10, 30);
  // Beside the Controls pane, where no window manager places the frame.
  const wxPoint at = container.GetScreenPosition() - wxPoint(size.GetWidth() + 20, 0);
  // The name uses paneCount_ before it is incremented below, so the first pane is "UserPane0" and
  // each later one gets the next number.
  aui_.AddPane(panel, wxAuiPaneInfo()
                          .Name(wxString::Format("UserPane%d", paneCount_))
                          .Caption(caption)
                          .Float()
                          .FloatingSize(size)
                          .FloatingPosition(wxPoint(std::max(at.x, 0), std::max(at.y, 0)))
                          .Resizable()
                          .CloseButton(true)
                          .MinimizeButton(true)
                          .PinButton(true)
                          .MaximizeButton(false));
  panel->adopt();
  container.refreshParameter();
  aui_.Update();
  panels_.insert(panel);
  ++paneCount_;
  return panel;
}

void UserPaneManager::reopenPane(UserPanel& panel, const std::wstring& caption) {
  paneOf(panel).Caption(caption).Float().Show();
  panel.adopt();
  panel.container().refreshParameter();
  aui_.Update();
}

void UserPaneManager::closePane(UserPanel& panel) {
  paneOf(panel).Hide();
  aui_.Update();
}

void UserPaneManager::renamePane(UserPanel& panel, const std::wstring& caption) {
  paneOf(panel).Caption(caption);
  aui_.Update();
}

void UserPaneManager::paneClosed(wxWindow* window) {
  auto* panel = dynamic_cast<UserPanel*>(window);
  // Any window that is not one of this manager's user panels, such as a built-in pane, is ignored.
  if (!panel || !panels_.count(panel)) return;
  panel->release();
  // Passes false here, while destroyPane passes true, because the panel stays in panels_ for a
  // later reopenPane.
  panel->container().reattach(false);
}

void UserPaneManager::destroyPane(UserPanel& panel) {
  panel.release();
  // The widget leaves the panel's sizer before the pane is detached, and the panel is destroyed
  // only after it is removed from panels_.
  aui_.DetachPane(&panel);
  aui_.Update();
  panel.container().reattach(true);
  panels_.erase(&panel);
  panel.Destroy();
}

// The manager closes the pane itself once the event is handled.
void UserPaneManager::onPaneClose(wxAuiManagerEvent& event) {
  // Skip lets the AUI manager go on and hide the pane after this handler returns.
  event.Skip();
  if (event.GetPane()) paneClosed(event.GetPane()->window);
}
