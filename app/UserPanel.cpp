/*
 * Wraps one widget in an inner panel with a 3-pixel border, so the floating pane can take the
 * widget in and let it go again over several detaches.
 */
#include "app/UserPanel.h"

#include <wx/sizer.h>

#include "app/Highlight.h"

UserPanel::UserPanel(wxWindow* parent, wxWindow& widget, parameterContainer& container)
    : wxPanel(parent), widget_(widget), container_(container), inner_(new wxPanel(this)) {
  inner_->SetSizer(new wxBoxSizer(wxVERTICAL));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(inner_, 1, wxEXPAND | wxALL, 3);
  SetSizer(sizer);
}

void UserPanel::adopt() {
  widget_.Reparent(inner_);
  inner_->GetSizer()->Add(&widget_, 1, wxEXPAND);
  widget_.Show();
  Layout();
}

// Detach only takes the widget out of the sizer and does not delete it, so it can be reparented or
// adopted again later.
void UserPanel::release() { inner_->GetSizer()->Detach(&widget_); }

void UserPanel::setHighlighted(bool on) { paintHighlight(*this, on); }
