/*
 * A path parameter in the container's inner panel: a caption, an editable text field and a "..."
 * button. Typing and choosing a file both change the field, and each text event is reported
 * through the container's runChange. setPath uses ChangeValue, which sends no text event, so a
 * path set from code is not reported as a change.
 */
#include "app/parameterPath.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/parameterContainer.h"

parameterPath::parameterPath(ParameterContainer& container, const std::wstring& caption,
                             const std::wstring& message, const std::wstring& wildcard, PathDialog dialog)
    : wxPanel(parameterContainer::of(container).innerPanel(), wxID_ANY, wxDefaultPosition, wxSize(290, 39)),
      ParameterPath(container),
      message_(message),
      wildcard_(wildcard),
      dialog_(dialog) {
  auto* label = new wxStaticText(this, wxID_ANY, caption);
  field_ = new wxTextCtrl(this, wxID_ANY);
  auto* button = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  sizer->Add(field_, 1, wxALIGN_CENTER_VERTICAL);
  sizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
  SetSizerAndFit(sizer);
  // The minimum width stays 290 while the height follows the fitted content.
  SetMinSize(wxSize(290, GetBestSize().GetHeight()));
  field_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    parameterContainer::of(this->container()).runChange([this] { notifyChanged(); });
  });
  button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { choose(); });
}

void parameterPath::choose() {
  // OPEN_EXISTING gives an open dialog that accepts only existing files; any other PathDialog
  // value gives a save dialog.
  const long style = dialog_ == PathDialog::OPEN_EXISTING ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE;
  wxFileDialog dialog(this, message_, "", "", wildcard_, style);
  // A cancelled dialog leaves the field as it was; a chosen path goes through storedForm, and
  // SetValue then fires the text event that reports the change.
  if (dialog.ShowModal() == wxID_OK) field_->SetValue(storedForm(dialog.GetPath().ToStdWstring()));
}
