/*
 * Places the shown plan's parameter containers that are not yet placed, refreshes their captions,
 * then shows only the containers of that plan. The pane is laid out again only when something
 * changed.
 */
#include "app/PlanControls.h"

#include "app/parameterContainer.h"
#include "framework/ZarnHandler.h"
#include "plan/AnalysisPlan.h"

void showPlanControls(wxWindow& controlsPane, const AnalysisPlan* shown) {
  bool changed = false;
  if (shown) {
    for (const auto& [id, handler] : shown->handlers()) {
      for (const auto& held : handler->parameterContainers()) {
        auto* container = dynamic_cast<parameterContainer*>(held.get());
        if (!container) continue;
        // Placing a container changes the pane, so a relayout is needed.
        if (!container->placed()) {
          container->placeInPane(handler->pinParameters);
          changed = true;
        }
        container->refreshCaption();
      }
    }
  }
  for (wxWindow* child : controlsPane.GetChildren()) {
    auto* container = dynamic_cast<parameterContainer*>(child);
    if (!container) continue;
    // A container is shown only when it belongs to the shown plan, is placed and its widget has a
    // window.
    const bool visible =
        shown && container->plan() == shown && container->placed() && container->widgetWindow();
    if (container->IsShown() != visible) {
      container->Show(visible);
      changed = true;
    }
  }
  // Nothing placed and no visibility changed: no layout pass.
  if (!changed) return;
  controlsPane.Layout();
  controlsPane.FitInside();
  controlsPane.Refresh();
}
