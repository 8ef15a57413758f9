/*
 * Decides which context-menu items of a network view are enabled and carries them out. Enabling is
 * worked out from the shown scene as ViewMenuFacts for the general viewMenuItemEnabled, and
 * projecting nodes also needs an editable network. runViewMenuItem checks enabling again before it
 * acts, so a menu built earlier cannot run an item that is now disabled. SVG export turns any
 * exception into a message box.
 */
#include "app/NetworkViewCommands.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <exception>

#include "app/NetworkViewCanvas.h"
#include "model/TextConversion.h"
#include "view/NetworkScene.h"

bool viewMenuItemEnabled(NetworkViewCanvas& canvas, int item) {
  const NetworkScene* scene = canvas.scene();
  // Without GL or a shown network, every item is disabled.
  if (!scene || !scene->shown()) return false;
  NetworkObject& shown = *scene->shown();
  ViewMenuFacts facts;
  facts.networkAttached = true;
  facts.nodesSelected = shown.nodes().selection().selectedCount() > 0;
  // Lines count both edges and arcs, so selected arcs alone enable the line items.
  facts.linesSelected = shown.edges().selection().selectedCount() + shown.arcs().selection().selectedCount() > 0;
  facts.planesVisible = scene->state.settings.planesVisible;
  facts.planes = scene->state.planes.size();
  return viewMenuItemEnabled(item, facts) && (item != MENU_PROJECT_NODES || canvas.editableNetwork());
}

void runViewMenuItem(NetworkViewCanvas& canvas, int item) {
  if (!viewMenuItemEnabled(canvas, item)) return;
  switch (item) {
    case MENU_EXPORT_SVG: {
      wxFileDialog dialog(&canvas, "Export as", "", "", "SVG (*.svg)|*.svg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
      if (dialog.ShowModal() == wxID_OK) exportSvgShowingErrors(canvas, dialog.GetPath());
      return;
    }
    case MENU_NODE_PARTITION:
      return canvas.publishSelection(SelectionPartition::NODES);
    case MENU_LINK_PARTITION:
      return canvas.publishSelection(SelectionPartition::LINKS);
    case MENU_PROJECT_NODES:
      canvas.projectNodesOnPlane();
      // The pivot and the page follow the moved nodes; this runs whether or not the projection
      // wrote anything.
      return canvas.selectionChanged();
  }
}

bool exportSvgShowingErrors(NetworkViewCanvas& canvas, const wxString& path) {
  try {
    // fn_str gives the path in the encoding used for file names.
    canvas.exportSvg(std::string(path.fn_str()));
    return true;
  } catch (const std::exception& error) {
    wxMessageBox(wxString::FromUTF8("The view could not be exported as SVG: ") + wxString(toWide(error.what())),
                 "Export SVG", wxOK | wxICON_ERROR, &canvas);
    // After the message the caller gets false; the error does not propagate further.
    return false;
  }
}
