#pragma once
#include <wx/popupwin.h>
#include <wx/stattext.h>

#include <string>

// The "Info" window the planner shows beside the pointer: a borderless
// popup with a text, which never takes the keyboard and hides as soon as the
// pointer reaches it.
class HoverInfo : public wxPopupWindow {
 public:
  explicit HoverInfo(wxWindow* parent);
  // Shows the text with its top-left corner at the screen point.
  void showAt(const std::wstring& text, wxPoint screen);
  // A child that accepted focus would keep the keyboard from the planner.
  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }

 private:
  wxStaticText* text_;
};
