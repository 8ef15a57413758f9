/*
 * Loads a bitmap from the program root's Graphics folder. When loading fails it prints one line to
 * standard error and falls back to the art provider's missing-image toolbar icon.
 */
#include "app/Artwork.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>

#include "io/ProgramRoot.h"

wxBitmap graphicsBitmap(const char* fileName) {
  const wxString path = wxString(ProgramRoot::get()) + "/Graphics/" + fileName;
  wxImage image;
  {
    wxLogNull quiet;  // the missing file is reported below, once
    image.LoadFile(path, wxBITMAP_TYPE_ANY);
  }
  if (image.IsOk()) return wxBitmap(image);
  // utf8_str turns the path into UTF-8 bytes that printf's %s can take.
  std::fprintf(stderr, "Missing bitmap: %s\n", static_cast<const char*>(path.utf8_str()));
  return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR);
}
