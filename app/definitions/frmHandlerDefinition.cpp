/*
 * Builds the modal handler definition dialog and acts as the host of the definition panel inside
 * it. The constructor lays out the description row, the pin check box, a scrolling area for the
 * panel, a red problem line and the buttons. It then creates the panel and loads it. That load
 * calls definitionChanged, which sets the accept button and the problem text from the model's
 * rule. onAccept writes the description and pin state back only while the rule holds.
 */
#include "app/definitions/frmHandlerDefinition.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "app/definitions/DefinitionPanels.h"
#include "plan/HandlerDefinition.h"

frmHandlerDefinition::frmHandlerDefinition(wxWindow* parent, HandlerDefinition& definition)
    : wxDialog(parent, wxID_ANY, definition.title(), wxDefaultPosition, wxSize(401, 352),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      definition_(definition) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, "Description:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  description_ = new wxTextCtrl(this, wxID_ANY, definition.description);
  row->Add(description_, 1);
  sizer->Add(row, 0, wxEXPAND | wxALL, 6);
  pin_ = new wxCheckBox(this, wxID_ANY, "Pin Parameters");
  pin_->SetValue(definition.pinParameters);
  sizer->Add(pin_, 0, wxLEFT | wxRIGHT, 6);

  auto* area = new wxScrolledWindow(this);
  area->SetScrollRate(5, 5);
  auto* areaSizer = new wxBoxSizer(wxVERTICAL);
  area->SetSizer(areaSizer);
  sizer->Add(area, 1, wxEXPAND | wxALL, 6);
  problem_ = new wxStaticText(this, wxID_ANY, "");
  problem_->SetForegroundColour(*wxRED);
  sizer->Add(problem_, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  accept_ = new wxButton(this, wxID_OK, definition.acceptLabel());
  accept_->SetDefault();
  // Starts disabled; the panel's first load below decides whether accept is enabled.
  accept_->Disable();
  buttons->Add(accept_, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
  SetSizer(sizer);

  // The panel is parented to the scrolling area, so a tall panel scrolls instead of growing the
  // dialog.
  defParameterBase* panel =
      createDefinitionPanel(definition.panel(), area, definition.model(), *this, definition.editable());
  areaSizer->Add(panel, 1, wxEXPAND);
  // Must follow the creation of accept_ and problem_, because the load ends in definitionChanged,
  // which uses both.
  panel->loadControls();
  accept_->Bind(wxEVT_BUTTON, &frmHandlerDefinition::onAccept, this);
  // Wide enough for the panel's longest label and choice; taller panels scroll.
  area->SetMinClientSize(wxSize(panel->GetBestSize().GetWidth(), 0));
  // Each dimension keeps the larger of the best and the initial size; a best size of 380x500
  // becomes 401x500.
  wxSize size = GetBestSize();
  size.IncTo(GetSize());
  SetSize(size);
  Layout();
  Centre();
}

void frmHandlerDefinition::setDescription(const std::wstring& text) { description_->ChangeValue(text); }

void frmHandlerDefinition::definitionChanged() {
  const bool accepted = definition_.model().accepts();
  accept_->Enable(accepted);
  // An empty text clears any earlier reason, and Layout lets the label's new length take effect.
  problem_->SetLabel(accepted ? std::wstring() : definition_.model().problem());
  Layout();
}

void frmHandlerDefinition::onAccept(wxCommandEvent& /*event*/) {
  // Checked again here, so the dialog never ends with wxID_OK while the model refuses.
  if (!definition_.model().accepts()) return;
  definition_.description = description_->GetValue().ToStdWstring();
  definition_.pinParameters = pin_->GetValue();
  EndModal(wxID_OK);
}
