#pragma once
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "framework/ParameterSpinner.h"

// A captioned integer spin control, values 1..kMaximum (typed or spun), with
// a side text; the tooltip tells the range.
class parameterSpinner : public wxPanel, public ParameterSpinner {
 public:
  static constexpr int kMaximum = 1000000;

  parameterSpinner(ParameterContainer& container, const std::wstring& caption);

  void setup(int value, const std::wstring& text) override;
  void setText(const std::wstring& text) override;
  int value() const override { return spin_->GetValue(); }

  wxSpinCtrl* spin() const { return spin_; }
  wxString text() const { return text_->GetLabel(); }

 private:
  wxSpinCtrl* spin_;
  wxStaticText* text_;
};
