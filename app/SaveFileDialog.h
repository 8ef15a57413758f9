#pragma once
#include <wx/string.h>

#include <string>

class wxWindow;

// Asks for a file to save to, with the extension given (".xap") added when
// the typed name has none; a file that exists under the name so made is
// replaced only when the user says so. Empty when the user cancelled.
std::wstring chooseSaveFile(wxWindow* parent, const wxString& title, const wxString& wildcard,
                            const std::wstring& extension);
