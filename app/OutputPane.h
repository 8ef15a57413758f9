#pragma once
#include <wx/textctrl.h>

#include <string>

// The "Output" pane: a read-only log. Every text appended is also written to
// standard output, so a run can be followed from the terminal.
class OutputPane : public wxTextCtrl {
 public:
  explicit OutputPane(wxWindow* parent);

  // Appends text that carries its own line feeds.
  void append(const std::wstring& text);
};
