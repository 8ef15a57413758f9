/*
 * A spin control for a positive integer with a caption and a side text, in the container's inner
 * panel. Each spin event is reported through the container's runChange; setup sets the range,
 * value, tooltip and side text.
 */
#include "app/parameterSpinner.h"

#include <wx/sizer.h>

#include "app/WheelAfterClick.h"
#include "app/parameterContainer.h"

parameterSpinner::parameterSpinner(ParameterContainer& container, const std::wstring& caption)
    : wxPanel(parameterContainer::of(container).innerPanel(), wxID_ANY, wxDefaultPosition, wxSize(290, 39)),
      ParameterSpinner(container) {
  auto* label = new wxStaticText(this, wxID_ANY, caption);
  // Created with range 0..kMaximum and value 0; setup raises the lower bound to 1.
  spin_ =
      new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(110, -1), wxSP_ARROW_KEYS, 0, kMaximum, 0);
  text_ = new wxStaticText(this, wxID_ANY, "0");
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  sizer->Add(spin_, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(text_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  SetSizerAndFit(sizer);
  SetMinSize(wxSize(290, GetBestSize().GetHeight()));
  wheelAfterClick(*spin_);
  spin_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
    parameterContainer::of(this->container()).runChange([this] { notifyChanged(); });
  });
}

void parameterSpinner::setup(int value, const std::wstring& text) {
  // The range is set before the value, so the value meets 1..kMaximum and not the constructor's
  // 0..kMaximum.
  spin_->SetRange(1, kMaximum);
  spin_->SetValue(value);
  spin_->SetToolTip(wxString::Format("Range 1 to %d; type a value or spin", kMaximum));
  setText(text);
}

void parameterSpinner::setText(const std::wstring& text) {
  text_->SetLabel(text);
  // Layout gives the side text the width its new label needs.
  Layout();
}
