#include "app/MainWindowLayout.h"

#include <algorithm>

namespace {

// Panes of the right column, shown at the start, with their part of its height.
const struct {
  const char* name;
  int share;
} kColumn[] = {{"paneControls", 4}, {"paneOutput", 3}, {"paneProject", 1}, {"paneStreams", 1}, {"panePortData", 1}};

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

bool shownByDefault(const wxString& paneName) {
  if (paneName == "paneAnalysisPlanner") return true;
  for (const auto& pane : kColumn)
    if (paneName == pane.name) return true;
  return false;
}

void applyDefaultLayout(wxAuiManager& aui, wxSize client) {
  aui.SetDockSizeConstraint(0.45, 0.75);  // the views area may take more than AUI's third
  int toolRows[2] = {0, 0};
  wxAuiPaneInfoArray& panes = aui.GetAllPanes();
  for (size_t i = 0; i < panes.size(); ++i) {
    wxAuiPaneInfo& pane = panes[i];
    if (pane.IsToolbar()) {
      const int row = std::clamp(pane.dock_row, 0, 1);
      toolRows[row] = std::max(toolRows[row], pane.window->GetBestSize().y);
      continue;
    }
    // Floating parameter panes keep their place; the views area shows while it has views.
    if (pane.name.StartsWith("UserPane") || pane.name == "paneViews") continue;
    pane.Show(shownByDefault(pane.name));
  }
  for (int position = 0; position < int(std::size(kColumn)); ++position) {
    wxAuiPaneInfo& pane = aui.GetPane(kColumn[position].name);
    pane.Right().Layer(1).Row(0).Position(position);
    pane.dock_proportion = kColumn[position].share * 100000;
  }
  const int column = std::clamp(int(client.x * kColumnPart), kColumnMin, kColumnMax);
  const int views = int((client.y - toolRows[0] - toolRows[1]) * kViewsPart);
  aui.GetPane("paneViews").Bottom().Layer(0).Row(0).Position(0).BestSize(client.x - column, views);
  aui.LoadPerspective(withoutDockSizes(aui.SavePerspective()) +
                          wxString::Format("dock_size(%d,1,0)=%d|dock_size(%d,0,0)=%d|", wxAUI_DOCK_RIGHT, column,
                                           wxAUI_DOCK_BOTTOM, views),
                      true);
}
