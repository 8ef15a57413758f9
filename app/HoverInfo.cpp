#include "app/HoverInfo.h"

#include <wx/settings.h>
#include <wx/sizer.h>

HoverInfo::HoverInfo(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE) {
  SetName("Info");
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
  text_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
  text_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(text_, 0, wxALL, 4);
  SetSizer(sizer);
  // The pointer reaching the window means the user goes on: it makes way, so
  // that it never takes a press meant for what lies under it.
  for (wxWindow* window : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(text_)})
    window->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent&) { Hide(); });
}

void HoverInfo::showAt(const std::wstring& text, wxPoint screen) {
  text_->SetLabel(wxString(text));
  GetSizer()->Fit(this);
  Position(screen, wxSize(0, 0));
  Show();
}
