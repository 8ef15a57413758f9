/*
 * Maps an integer slider position to a double through a SliderScale and keeps the slider, the text
 * box and position_ in step. A move comes from the slider or from text typed into the box, taken
 * on Enter or when the box loses focus; a typed number snaps to the nearest position. Both paths
 * end in moveTo, which clears the refused mark, rewrites the text and reports a change only when
 * the position differs. setup reloads the scale and slider without reporting anything.
 */
#include "app/parameterSlider.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/WheelAfterClick.h"
#include "app/parameterContainer.h"
#include "framework/DefinitionRules.h"

parameterSlider::parameterSlider(ParameterContainer& container, const std::wstring& caption)
    : wxPanel(parameterContainer::of(container).innerPanel(), wxID_ANY, wxDefaultPosition, wxSize(290, 39)),
      ParameterSlider(container) {
  auto* label = new wxStaticText(this, wxID_ANY, caption);
  // Position 50 of 0..100 matches position_'s default until setup sets the real range.
  slider_ = new wxSlider(this, wxID_ANY, 50, 0, 100);
  slider_->SetMinSize(wxSize(80, -1));  // the slider takes what the row leaves
  valueText_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(90, -1), wxTE_PROCESS_ENTER);
  status_ = new wxStaticText(this, wxID_ANY, "");
  status_->SetForegroundColour(wxColour(0, 128, 0));
  status_->Hide();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(slider_, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(valueText_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 0, wxEXPAND);
  sizer->Add(status_, 0, wxEXPAND | wxTOP, 2);
  SetSizerAndFit(sizer);
  SetMinSize(wxSize(290, GetBestSize().GetHeight()));

  wheelAfterClick(*slider_);
  slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { onScroll(); });
  valueText_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { takeTypedValue(); });
  // Skip keeps the box's own focus handling; leaving the box takes its text just as Enter does.
  valueText_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    takeTypedValue();
  });
  showValue();
}

void parameterSlider::setup(int decimals, int steps, double min, double max, double defaultValue,
                            double value) {
  scale_.setup(decimals, steps, min, max, defaultValue);
  // position_ is set directly here, so loading a value reports no change, unlike moveTo.
  position_ = scale_.positionOf(value);
  // A slider needs a range of at least one step; without steps it only shows.
  slider_->SetRange(0, std::max(steps, 1));
  // Steps 0 give range 0..1 with the slider disabled; steps 20 give 0..20.
  slider_->Enable(steps > 0);
  slider_->SetValue(position_);
  const wxString range = scale_.rangeText();
  slider_->SetToolTip(range);
  valueText_->SetToolTip(range + "; type a value and press Enter");
  showValue();
}

void parameterSlider::setStatusText(const std::wstring& text) { status_->SetLabel(text); }

void parameterSlider::showStatusText(bool shown) {
  status_->Show(shown);
  Layout();
}

void parameterSlider::onScroll() { moveTo(slider_->GetValue()); }

void parameterSlider::takeTypedValue() {
  double typed = 0.0;
  // A non-number only marks the box; position_ and the slider keep their values.
  if (!isWholeDouble(valueText_->GetValue().ToStdWstring(), &typed)) {
    markRefused(true);
    return;
  }
  const int position = scale_.nearestPosition(typed);
  // The slider is moved from code; moveTo then stores the position, and showValue writes the
  // snapped value back into the box.
  slider_->SetValue(position);
  moveTo(position);
}

void parameterSlider::moveTo(int position) {
  markRefused(false);
  // Compared before position_ is overwritten, so typing the current value again, or a slider event
  // at the same spot, reports nothing.
  const bool moved = position != position_;
  position_ = position;
  showValue();
  if (moved) parameterContainer::of(container()).runChange([this] { notifyChanged(); });
}

void parameterSlider::showValue() {
  const wxString text = scale_.format(value());
  // ChangeValue sends no text event, and the text is left alone when it already matches.
  if (valueText_->GetValue() != text) valueText_->ChangeValue(text);
}

void parameterSlider::markRefused(bool refused) {
  // Colour and refresh happen only when the refused state flips.
  if (refused == refused_) return;
  refused_ = refused;
  valueText_->SetBackgroundColour(refused ? wxColour(255, 200, 200)
                                          : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  valueText_->Refresh();
}
