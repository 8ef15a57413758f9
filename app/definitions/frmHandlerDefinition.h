#pragma once
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/definitions/defParameterBase.h"

class HandlerDefinition;

// The handler definition window: description, "Pin Parameters", the type's
// definition panel and the accept button, enabled while the panel's rule
// holds (a refused slider definition says why). A modal dialog: the other
// windows are enabled again however it ends. Accepting stores the
// description and check box into the definition and ends with wxID_OK; the
// caller then accepts the definition.
class frmHandlerDefinition : public wxDialog, public DefinitionHost {
 public:
  frmHandlerDefinition(wxWindow* parent, HandlerDefinition& definition);

  void setDescription(const std::wstring& text) override;
  void definitionChanged() override;

 private:
  void onAccept(wxCommandEvent& event);

  HandlerDefinition& definition_;
  wxTextCtrl* description_;
  wxCheckBox* pin_;
  wxStaticText* problem_;
  wxButton* accept_;
};
