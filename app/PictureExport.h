#pragma once
#include <wx/font.h>
#include <wx/string.h>
#include <wx/window.h>

#include "handlers/hierarchy/engine/HierarchyPicture.h"

// Writes the picture to path: as SVG when the name ends in ".svg", else as
// PNG. Tells whether the file was written.
bool exportPicture(const HierarchyPicture& picture, const wxFont& font, const wxString& path);
// Asks for a file (SVG or PNG) and writes the picture to it; a failure is
// shown in a message box. Returns the path written, empty when none.
wxString askAndExportPicture(wxWindow* parent, const HierarchyPicture& picture, const wxFont& font);
