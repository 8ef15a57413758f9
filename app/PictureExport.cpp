/*
 * Writes a hierarchy picture to a file as SVG or PNG, chosen by the file name, and wraps that in a
 * save dialog with an error box.
 */
#include "app/PictureExport.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <string>

#include "app/HierarchyPicturePainter.h"
#include "app/PngFile.h"
#include "handlers/hierarchy/engine/PictureSvg.h"
#include "io/AtomicFileWriter.h"

bool exportPicture(const HierarchyPicture& picture, const wxFont& font, const wxString& path) {
  // The name is compared lower-cased, so "tree.SVG" is written as SVG too.
  if (path.Lower().EndsWith(".svg")) {
    std::string error;
    return AtomicFileWriter::writeFile(std::string(path.fn_str()),
                                       pictureSvg(picture, font.GetFaceName().utf8_string(), font.GetPointSize()),
                                       error);
  }
  return writePngFile(pictureBitmap(picture, font).ConvertToImage(), path);
}

wxString askAndExportPicture(wxWindow* parent, const HierarchyPicture& picture, const wxFont& font) {
  wxFileDialog dialog(parent, "Export picture", "", "", "SVG files (*.svg)|*.svg|PNG files (*.png)|*.png",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return wxString();
  wxString path = dialog.GetPath();
  const char* extension = dialog.GetFilterIndex() == 0 ? ".svg" : ".png";
  // The filter's extension is added only when the name has neither one. Example: "tree" with the
  // PNG filter becomes "tree.png".
  if (!path.Lower().EndsWith(".svg") && !path.Lower().EndsWith(".png")) path += extension;
  if (exportPicture(picture, font, path)) return path;
  wxMessageBox("Cannot write " + path, "Export", wxOK | wxICON_ERROR, parent);
  return wxString();
}
