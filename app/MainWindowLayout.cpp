#include "app/MainWindowLayout.h"

#include <algorithm>

namespace {

// Where each docking pane goes; the views area keeps its visibility.
const struct {
  const char* name;
  int direction;
  int layer;
  int position;
  int share;  // of its column's height
  bool shown;
} kPlacements[] = {
    {"paneControls", wxAUI_DOCK_RIGHT, 1, 0, 4, true},
    {"paneOutput", wxAUI_DOCK_RIGHT, 1, 1, 3, true},
    {"paneProject", wxAUI_DOCK_RIGHT, 1, 2, 1, true},
    {"paneStreams", wxAUI_DOCK_RIGHT, 1, 3, 1, true},
    {"panePortData", wxAUI_DOCK_RIGHT, 1, 4, 1, true},
    {"paneProperties", wxAUI_DOCK_RIGHT, 1, 5, 2, false},
    {"paneTexPreview", wxAUI_DOCK_RIGHT, 1, 6, 1, false},
    {"paneTextures", wxAUI_DOCK_RIGHT, 1, 7, 1, false},
    {"paneStructureEditor", wxAUI_DOCK_BOTTOM, 2, 0, 1, false},
    {"paneHierarchyEditor", wxAUI_DOCK_BOTTOM, 2, 1, 1, false},
    {"paneViews", wxAUI_DOCK_BOTTOM, 0, 0, 1, false},
};

constexpr double kColumnPart = 0.19;  // of the client width
constexpr int kColumnMin = 250;
constexpr int kColumnMax = 420;
constexpr double kViewsPart = 0.56;  // of the height below the toolbars

// The perspective without its dock sizes, which the caller sets anew.
wxString withoutDockSizes(wxString perspective) {
  for (size_t at = perspective.find("dock_size("); at != wxString::npos; at = perspective.find("dock_size(")) {
    const size_t end = perspective.find('|', at);
    perspective.erase(at, end == wxString::npos ? wxString::npos : end - at + 1);
  }
  return perspective;
}

}  // namespace

void applyDefaultLayout(wxAuiManager& aui, wxSize client) {
  aui.SetDockSizeConstraint(0.45, 0.75);  // the views area may take more than AUI's third
  int toolRows[2] = {0, 0};
  wxAuiPaneInfoArray& panes = aui.GetAllPanes();
  for (size_t i = 0; i < panes.size(); ++i) {
    if (!panes[i].IsToolbar()) continue;
    const int row = std::clamp(panes[i].dock_row, 0, 1);
    toolRows[row] = std::max(toolRows[row], panes[i].window->GetBestSize().y);
  }
  // Floating parameter panes keep their place; the views area shows while it has views.
  for (const auto& placement : kPlacements) {
    wxAuiPaneInfo& pane = aui.GetPane(placement.name);
    pane.Dock().Direction(placement.direction).Layer(placement.layer).Row(0).Position(placement.position);
    pane.dock_proportion = placement.share * 100000;
    if (pane.name != "paneViews") pane.Show(placement.shown);
  }
  const int column = std::clamp(int(client.x * kColumnPart), kColumnMin, kColumnMax);
  const int views = int((client.y - toolRows[0] - toolRows[1]) * kViewsPart);
  aui.GetPane("paneViews").BestSize(client.x - column, views);
  aui.LoadPerspective(withoutDockSizes(aui.SavePerspective()) +
                          wxString::Format("dock_size(%d,1,0)=%d|dock_size(%d,0,0)=%d|", wxAUI_DOCK_RIGHT, column,
                                           wxAUI_DOCK_BOTTOM, views),
                      true);
}
