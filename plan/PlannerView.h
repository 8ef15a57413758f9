#pragma once
#include <string>

class ZarnHandler;

// What the planner editor asks of the window that shows its plan. Positions
// are window coordinates. Default: nothing.
class PlannerView {
 public:
  virtual ~PlannerView() = default;
  // The picture changed.
  virtual void repaint() {}
  // Shows the hover information at the point, or hides it.
  virtual void showInfo(const std::wstring& /*text*/, int /*x*/, int /*y*/) {}
  virtual void hideInfo() {}
  // Opens the definition of the handler for editing.
  virtual void editHandler(ZarnHandler& /*handler*/) {}
  // Undo or redo replaced the plan's handlers: their panels are new.
  virtual void handlersReplaced() {}
  // Tells the user why an edit was refused.
  virtual void status(const std::wstring& /*text*/) {}
};
