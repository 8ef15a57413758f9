#pragma once
#include <wx/panel.h>

class parameterContainer;

// The floating pane of a detached parameter widget. It shows the widget
// while its container is detached and stays with the container, hidden,
// between detaches. Created and destroyed by the UserPaneManager.
class UserPanel : public wxPanel {
 public:
  UserPanel(wxWindow* parent, wxWindow& widget, parameterContainer& container);

  // Takes the widget in, stretched to the pane.
  void adopt();
  // Lets the widget go (out of the sizer; its container reparents it).
  void release();
  void setHighlighted(bool on);

  parameterContainer& container() const { return container_; }

 private:
  wxWindow& widget_;
  parameterContainer& container_;
  wxPanel* inner_;
};
