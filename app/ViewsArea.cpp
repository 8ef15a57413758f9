/*
 * Keeps the notebook's pages in step with the viewers of the plan that is shown. showPlan and
 * viewerChanged both rebuild the viewer list from the plan's handlers and hand it to setPages.
 * setPages only renames the pages when the list is unchanged and otherwise rebuilds them;
 * removeViewer takes out a single page. After each of these changes, the pagesChanged_ listener
 * learns whether any page remains.
 */
#include "app/ViewsArea.h"

#include <algorithm>

#include "app/parameterContainer.h"
#include "framework/ZarnHandler.h"
#include "plan/AnalysisPlan.h"

ViewsArea::ViewsArea(wxWindow* parent)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS) {}

void ViewsArea::showPlan(const AnalysisPlan* plan) {
  plan_ = plan;
  setPages(plan ? viewersOf(*plan) : std::vector<parameterContainer*>());
}

void ViewsArea::viewerChanged(parameterContainer& viewer) {
  // Changes to viewers of other plans leave the pages as they are.
  if (plan_ && viewer.plan() == plan_) showPlan(plan_);
}

void ViewsArea::removeViewer(parameterContainer& viewer) {
  auto it = std::find(shown_.begin(), shown_.end(), &viewer);
  if (it == shown_.end()) return;
  const int page = GetPageIndex(&viewer);
  if (page != wxNOT_FOUND) RemovePage(page);
  viewer.Hide();
  shown_.erase(it);
  if (pagesChanged_) pagesChanged_(!shown_.empty());
}

std::vector<parameterContainer*> ViewsArea::viewersOf(const AnalysisPlan& plan) const {
  std::vector<parameterContainer*> viewers;
  for (const auto& [id, handler] : plan.handlers())
    for (const auto& held : handler->parameterContainers())
      if (auto* container = dynamic_cast<parameterContainer*>(held.get());
          container && container->isView() && container->widgetWindow())
        viewers.push_back(container);
  return viewers;
}

void ViewsArea::setPages(const std::vector<parameterContainer*>& viewers) {
  // When the same viewers come in the same order, only the captions can differ, so the pages are
  // renamed and the split layout is kept.
  if (viewers == shown_) {
    for (parameterContainer* viewer : shown_)
      if (const int page = GetPageIndex(viewer); page != wxNOT_FOUND) SetPageText(page, viewer->viewCaption());
    return;
  }
  Freeze();
  while (GetPageCount() > 0) {
    // RemovePage does not destroy the window, so each page is hidden first so that it does not
    // stay visible outside the notebook.
    GetPage(GetPageCount() - 1)->Hide();
    RemovePage(GetPageCount() - 1);
  }
  shown_ = viewers;
  for (size_t i = 0; i < shown_.size(); ++i) {
    parameterContainer* viewer = shown_[i];
    viewer->Show();
    // Only the first two pages are selected as they are added, and the second is split to the
    // right. With three viewers, viewer 0 takes the left tile, viewer 1 the right tile, and viewer
    // 2 becomes a tab beside viewer 1.
    AddPage(viewer, viewer->viewCaption(), i < 2);
    if (i == 1) Split(1, wxRIGHT);
  }
  if (shown_.size() > 1) SetSelection(1);
  Thaw();
  if (pagesChanged_) pagesChanged_(!shown_.empty());
}
