/*
 * A read-only, multi-line rich text control that logs each text both to itself and to standard
 * output.
 */
#include "app/OutputPane.h"

#include <cstdio>

#include "model/TextConversion.h"

OutputPane::OutputPane(wxWindow* parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxHSCROLL) {}

void OutputPane::append(const std::wstring& text) {
  const std::string narrow = toNarrow(text);
  std::fwrite(narrow.data(), 1, narrow.size(), stdout);
  // Flushing shows the text at once even when standard output is buffered.
  std::fflush(stdout);
  AppendText(wxString(text));
}
