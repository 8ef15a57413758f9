/*
 * Sends a control's mouse-wheel events to the nearest enclosing wxScrolledWindow until the user
 * has clicked the control. Three handlers share one flag. A left-button press sets it, and losing
 * focus clears it.
 */
#include "app/WheelAfterClick.h"

#include <wx/scrolwin.h>
#include <wx/window.h>

#include <algorithm>
#include <memory>

namespace {

wxScrolledWindow* scrolledAround(wxWindow& control) {
  for (wxWindow* w = control.GetParent(); w; w = w->GetParent())
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(w)) return scrolled;
  return nullptr;
}

}  // namespace

void wheelAfterClick(wxWindow& control) {
  auto clicked = std::make_shared<bool>(false);
  control.Bind(wxEVT_LEFT_DOWN, [clicked](wxMouseEvent& event) {
    *clicked = true;
    event.Skip();
  });
  control.Bind(wxEVT_KILL_FOCUS, [clicked](wxFocusEvent& event) {
    *clicked = false;
    event.Skip();
  });
  control.Bind(wxEVT_MOUSEWHEEL, [clicked, &control](wxMouseEvent& event) {
    if (*clicked) {
      event.Skip();
      return;
    }
    wxScrolledWindow* pane = scrolledAround(control);
    // Without a scrolled ancestor, the event is not skipped, so the control never sees the wheel
    // before a click.
    if (!pane) return;
    int x = 0, y = 0;
    pane->GetViewStart(&x, &y);
    // For example, a rotation of 240 with a delta of 120 and 3 lines per action gives 2 notches
    // and 6 lines, so a vertical wheel scrolls the view up by 6 units. The max(1, ...) calls keep
    // a zero delta or line count from dividing by zero or scrolling nothing.
    const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    const int lines = notches * std::max(1, event.GetLinesPerAction());
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
      pane->Scroll(x + lines, y);
    else
      pane->Scroll(x, y - lines);
  });
}
