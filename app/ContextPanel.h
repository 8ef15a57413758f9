#pragma once
#include <wx/panel.h>

#include "plan/ContextRegistry.h"

// A panel of the main window that takes its toolbar commands while it is the
// most recently activated panel of its kind.
class ContextPanel : public wxPanel, public ContextClient {
 public:
  ContextPanel(wxWindow* parent, long style);

  // A value of the properties pane changed; the panel that command 1051 is
  // routed to is told.
  virtual void propertyChanged(wxEvent& /*event*/) {}
};
