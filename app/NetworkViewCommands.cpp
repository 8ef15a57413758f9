#include "app/NetworkViewCommands.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <exception>

#include "app/NetworkViewCanvas.h"
#include "model/TextConversion.h"
#include "view/NetworkScene.h"

namespace {
size_t selectedCount(NetworkViewCanvas& canvas, int item) {
  if (!canvas.scene() || !canvas.scene()->shown()) return 0;
  NetworkObject& shown = *canvas.scene()->shown();
  if (item == CMD_LINK_PARTITION)
    return shown.edges().selection().selectedCount() + shown.arcs().selection().selectedCount();
  return shown.nodes().selection().selectedCount();
}
}  // namespace

bool viewMenuItemEnabled(NetworkViewCanvas& canvas, int item) {
  const NetworkScene* scene = canvas.scene();
  if (!scene || !scene->shown()) return false;
  switch (item) {
    case CMD_EXPORT_SVG:
      return true;
    case CMD_NODE_PARTITION:
    case CMD_LINK_PARTITION:
      return selectedCount(canvas, item) > 0;
    case CMD_PROJECT_ON_PLANE:
      return scene->state.settings.planesVisible && scene->state.planes.size() == 1 &&
             selectedCount(canvas, item) > 0 && canvas.editableNetwork();
    default:
      return false;
  }
}

void runViewMenuItem(NetworkViewCanvas& canvas, int item) {
  if (!viewMenuItemEnabled(canvas, item)) return;
  switch (item) {
    case CMD_EXPORT_SVG: {
      wxFileDialog dialog(&canvas, "Export as", "", "", "SVG (*.svg)|*.svg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
      if (dialog.ShowModal() == wxID_OK) exportSvgShowingErrors(canvas, dialog.GetPath());
      return;
    }
    case CMD_NODE_PARTITION:
      return canvas.publishSelection(SelectionPartition::NODES);
    case CMD_LINK_PARTITION:
      return canvas.publishSelection(SelectionPartition::LINKS);
    case CMD_PROJECT_ON_PLANE:
      canvas.projectNodesOnPlane();
      return canvas.selectionChanged();
  }
}

bool exportSvgShowingErrors(NetworkViewCanvas& canvas, const wxString& path) {
  try {
    canvas.exportSvg(std::string(path.fn_str()));
    return true;
  } catch (const std::exception& error) {
    wxMessageBox(wxString::FromUTF8("The view could not be exported as SVG: ") + wxString(toWide(error.what())),
                 "Export SVG", wxOK | wxICON_ERROR, &canvas);
    return false;
  }
}
