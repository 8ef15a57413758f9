#pragma once

// State entry and exit hooks of every state machine of the program, declared
// in one slot order: 0-2 belong to the network view, 3-4 to the planner
// editor. Default: nothing.
class StateAction {
 public:
  virtual ~StateAction() = default;

  // Network view.
  virtual void readSelectionKeys() {}  // 0
  virtual void enterViewIdle() {}      // 1
  virtual void leaveViewIdle() {}      // 2

  // Planner editor.
  virtual void enterIdle() {}  // 3
  virtual void leaveIdle() {}  // 4
};

using StateHook = void (StateAction::*)();
