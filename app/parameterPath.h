#pragma once
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "framework/ParameterPath.h"

// A captioned text field holding a file path, typed or chosen with the "..."
// button's file dialog; every change of the text tells the handler.
class parameterPath : public wxPanel, public ParameterPath {
 public:
  parameterPath(ParameterContainer& container, const std::wstring& caption, const std::wstring& message,
                const std::wstring& wildcard, PathDialog dialog);

  std::wstring path() const override { return field_->GetValue().ToStdWstring(); }
  void setPath(const std::wstring& path) override { field_->ChangeValue(path); }
  void setWildcard(const std::wstring& wildcard) override { wildcard_ = wildcard; }
  void setEnabled(bool enabled) override { Enable(enabled); }

  wxTextCtrl* field() const { return field_; }

 private:
  void choose();

  wxString message_;
  wxString wildcard_;
  PathDialog dialog_;
  wxTextCtrl* field_;
};
