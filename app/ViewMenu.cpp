/*
 * Builds and drives the View menu from the kPanes table, where each row pairs a menu id with an
 * AUI pane name and a label. fill appends one check item per row. The constructor binds each row's
 * id to onPaneItem, which flips that pane between shown and hidden, and binds ID_RESET_LAYOUT to
 * the stored callback. onMenuOpen runs whenever a menu opens and sets each check mark to whether
 * its pane is shown.
 */
#include "app/ViewMenu.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "app/ToolTable.h"

namespace {

struct ViewMenuPane {
  int id;
  const char* paneName;
  const char* label;
};

// Every pane of the main window, in menu order.
const ViewMenuPane kPanes[] = {
    {1043, "paneProperties", "Properties Window"},
    {1044, "paneOutput", "Output Window"},
    {1045, "panePortData", "Port Data Window"},
    {1046, "paneProject", "Project Window"},
    {1047, "paneStreams", "Streams Window"},
    {1048, "paneStructureEditor", "Structure Editing Window"},
    {1049, "paneTexPreview", "Texture Preview Window"},
    {1050, "paneTextures", "Texture Window"},
    {ID_VIEW_PLANNER, "paneAnalysisPlanner", "Analysis Planner Window"},
    {ID_VIEW_CONTROLS, "paneControls", "Controls Window"},
    {ID_VIEW_HIERARCHY_EDITOR, "paneHierarchyEditor", "Hierarchy Editor Window"},
    {ID_VIEW_VIEWS, "paneViews", "Views Window"},
};

}  // namespace

ViewMenu::ViewMenu(wxFrame& frame, wxAuiManager& aui, std::function<void()> resetLayout)
    : frame_(frame), aui_(aui), resetLayout_(std::move(resetLayout)) {
  for (const ViewMenuPane& pane : kPanes) frame_.Bind(wxEVT_MENU, &ViewMenu::onPaneItem, this, pane.id);
  frame_.Bind(wxEVT_MENU, [this](wxCommandEvent&) { resetLayout_(); }, ID_RESET_LAYOUT);
  frame_.Bind(wxEVT_MENU_OPEN, &ViewMenu::onMenuOpen, this);
}

void ViewMenu::fill(wxMenu& menu) {
  for (const ViewMenuPane& pane : kPanes) menu.AppendCheckItem(pane.id, pane.label);
  menu.AppendSeparator();
  menu.Append(ID_RESET_LAYOUT, "Reset &Layout");
}

int ViewMenu::itemOf(const wxString& paneName) {
  for (const ViewMenuPane& pane : kPanes)
    if (paneName == pane.paneName) return pane.id;
  return wxNOT_FOUND;
}

void ViewMenu::onPaneItem(wxCommandEvent& event) {
  for (const ViewMenuPane& pane : kPanes) {
    // The whole table is scanned, so if an id appeared twice, each matching pane would be toggled.
    if (pane.id != event.GetId()) continue;
    wxAuiPaneInfo& info = aui_.GetPane(pane.paneName);
    info.Show(!info.IsShown());
    aui_.Update();
  }
}

void ViewMenu::onMenuOpen(wxMenuEvent& event) {
  // Skip lets other menu-open handlers still run.
  event.Skip();
  wxMenuBar* bar = frame_.GetMenuBar();
  if (!bar) return;
  for (const ViewMenuPane& pane : kPanes)
    if (wxMenuItem* item = bar->FindItem(pane.id)) item->Check(aui_.GetPane(pane.paneName).IsShown());
}
