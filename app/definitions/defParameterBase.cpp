/*
 * Gives every definition panel the same mechanism. Each add call puts a row into a two-column flex
 * grid and binds the control's event so it writes straight into a model field held by reference.
 * Each add call also records a loader that copies the field back into the control. loadControls
 * runs the loaders in the order they were added, then the subclass hook, a relayout and a change
 * notice to the host. The fields must outlive the panel, because both handlers and loaders keep
 * references to them.
 */
#include "app/definitions/defParameterBase.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "framework/definitions/DefinitionModel.h"

defParameterBase::defParameterBase(wxWindow* parent, DefinitionModel& model, DefinitionHost& host,
                                   wxSize size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size), model_(model), host_(host) {
  // Two columns with 4 pixels between rows and 6 between columns; column 1 grows, so the controls
  // fill the width.
  grid_ = new wxFlexGridSizer(2, 4, 6);
  grid_->AddGrowableCol(1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid_, 0, wxEXPAND | wxALL, 6);
  SetSizer(sizer);
}

void defParameterBase::setDescription(const std::wstring& text) { host_.setDescription(text); }

void defParameterBase::changed() { host_.definitionChanged(); }

// Ends with changed, so every load, even one with no edit, makes the host check again whether
// accept is allowed.
void defParameterBase::loadControls() {
  for (const auto& load : loaders_) load();
  controlsLoaded();
  Layout();
  changed();
}

void defParameterBase::addText(const wxString& label, std::wstring& field) {
  grid_->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* text = new wxTextCtrl(this, wxID_ANY, field);
  text->SetName(label);
  grid_->Add(text, 1, wxEXPAND);
  // Typing fires wxEVT_TEXT, but the loader uses ChangeValue, which raises no event, so loading
  // never writes the field back or notifies the host.
  text->Bind(wxEVT_TEXT, [this, text, &field](wxCommandEvent&) {
    field = text->GetValue().ToStdWstring();
    changed();
  });
  loaders_.push_back([text, &field] { text->ChangeValue(field); });
}

void defParameterBase::addCheck(const wxString& label, bool& field) {
  auto* check = new wxCheckBox(this, wxID_ANY, label);
  grid_->Add(check, 0, wxALIGN_CENTER_VERTICAL);
  // A check box carries its own label, so it takes column 0 and a spacer fills column 1 to keep
  // the rows aligned.
  grid_->AddSpacer(0);
  check->Bind(wxEVT_CHECKBOX, [this, check, &field](wxCommandEvent&) {
    field = check->GetValue();
    changed();
  });
  loaders_.push_back([check, &field] { check->SetValue(field); });
}

void defParameterBase::addChoice(const wxString& label, const std::vector<const wchar_t*>& entries,
                                 int& field, std::function<void(int)> chosen) {
  grid_->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* choice = new wxChoice(this, wxID_ANY);
  for (const wchar_t* entry : entries) choice->Append(entry);
  grid_->Add(choice, 1, wxEXPAND);
  // After a choice the whole panel reloads instead of just notifying, so controls that depend on
  // the choice are updated; the reload also ends in changed.
  choice->Bind(wxEVT_CHOICE, [this, choice, &field, chosen](wxCommandEvent&) {
    field = choice->GetSelection();
    if (chosen) chosen(field);
    loadControls();
  });
  loaders_.push_back([choice, &field] { choice->SetSelection(field); });
}

std::vector<wxWindow*> defParameterBase::addRadios(const std::vector<const wchar_t*>& labels, int& field,
                                                   std::vector<int> values) {
  // With no values given, each button stores its position; three labels give values 0, 1 and 2.
  if (values.empty())
    for (size_t i = 0; i < labels.size(); ++i) values.push_back(static_cast<int>(i));
  // A hidden first button of the group stands for "none chosen": GTK always
  // shows one button of a group checked.
  auto* none = new wxRadioButton(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  none->Hide();
  // Pushed before the real buttons' loaders. When field matches no value, checking the hidden
  // button clears the visible ones. When it does match, that button's later loader checks it.
  loaders_.push_back([none, &field, values] {
    if (std::find(values.begin(), values.end(), field) == values.end()) none->SetValue(true);
  });
  std::vector<wxWindow*> buttons;
  for (size_t i = 0; i < labels.size(); ++i) {
    auto* button = new wxRadioButton(this, wxID_ANY, labels[i]);
    grid_->Add(button, 0, wxALIGN_CENTER_VERTICAL);
    grid_->AddSpacer(0);
    // Each handler keeps its own copy of the value, so a button whose value is 7 sets field to 7
    // whatever its position.
    const int value = values[i];
    button->Bind(wxEVT_RADIOBUTTON, [this, &field, value](wxCommandEvent&) {
      field = value;
      changed();
    });
    loaders_.push_back([button, &field, value] {
      if (field == value) button->SetValue(true);
    });
    buttons.push_back(button);
  }
  // Only the visible buttons are returned, never the hidden one.
  return buttons;
}
