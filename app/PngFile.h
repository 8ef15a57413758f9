#pragma once
#include <wx/image.h>
#include <wx/string.h>

// Writes the image as a PNG file through AtomicFileWriter: an existing file
// is replaced only once the whole picture is written. False when the image
// cannot be encoded or the file cannot be written; wx logs nothing.
bool writePngFile(const wxImage& image, const wxString& path);
