/*
 * Encodes the image as PNG in memory first, so the file is untouched unless encoding succeeded,
 * and then hands the bytes to AtomicFileWriter.
 */
#include "app/PngFile.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

#include "io/AtomicFileWriter.h"

bool writePngFile(const wxImage& image, const wxString& path) {
  wxLogNull quiet;  // the caller reports a failure
  wxMemoryOutputStream encoded;
  if (!image.IsOk() || !image.SaveFile(encoded, wxBITMAP_TYPE_PNG)) return false;
  std::vector<char> bytes(encoded.GetSize());
  encoded.CopyTo(bytes.data(), bytes.size());
  std::string error;
  // The writer's error text is dropped; only success or failure reaches the caller.
  return AtomicFileWriter::writeFile(std::string(path.fn_str()), std::string_view(bytes.data(), bytes.size()),
                                     error);
}
