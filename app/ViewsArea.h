#pragma once
#include <wx/aui/auibook.h>

#include <functional>
#include <vector>

class AnalysisPlan;
class parameterContainer;

// The views area of the main window: one page per viewer of the plan shown
// (network views, layout previews, dendrograms, box views), each the
// viewer's parameter container filling its page under the caption
// "HANDLER (PLAN)". The first viewer takes the left tile, the second the
// right one; further viewers are tabs beside the second. Viewers of other
// plans stay out of the notebook, hidden. The area is shown while it has
// pages (onPagesChanged tells the window).
class ViewsArea : public wxAuiNotebook {
 public:
  explicit ViewsArea(wxWindow* parent);

  // Shows the viewers of the plan (null: none) in handler id order.
  void showPlan(const AnalysisPlan* plan);
  // A viewer got or lost its window, or its caption changed: the pages follow.
  void viewerChanged(parameterContainer& viewer);
  // The viewer goes away: its page leaves the notebook first.
  void removeViewer(parameterContainer& viewer);

  const std::vector<parameterContainer*>& pages() const { return shown_; }
  // Called with whether there are pages after they changed.
  void onPagesChanged(std::function<void(bool any)> listener) { pagesChanged_ = std::move(listener); }

 private:
  // The viewers of the plan that have a window to show, in handler id order.
  std::vector<parameterContainer*> viewersOf(const AnalysisPlan& plan) const;
  void setPages(const std::vector<parameterContainer*>& viewers);

  const AnalysisPlan* plan_ = nullptr;
  std::vector<parameterContainer*> shown_;
  std::function<void(bool)> pagesChanged_;
};
