/*
 * Runs a save dialog and adds the default extension to the typed name. When that changes the name
 * to one of an existing file, it asks again about replacing it.
 */
#include "app/SaveFileDialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "io/FileExtension.h"

std::wstring chooseSaveFile(wxWindow* parent, const wxString& title, const wxString& wildcard,
                            const std::wstring& extension) {
  wxFileDialog dialog(parent, title, "", "", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // Cancelling yields an empty string, the same result as declining the replace question.
  if (dialog.ShowModal() != wxID_OK) return std::wstring();
  const std::wstring typed = dialog.GetPath().ToStdWstring();
  // For example, "plan" typed with ".xap" becomes "plan.xap", a file the dialog never checked.
  const std::wstring path = withDefaultExtension(typed, extension);
  // The dialog asked about the name as typed, not about the one with its extension.
  if (path != typed && wxFileName::FileExists(path) &&
      wxMessageBox("\"" + wxString(path) + "\" exists already. Replace it?", title,
                   wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) != wxYES)
    return std::wstring();
  return path;
}
