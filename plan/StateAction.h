#pragma once

// State entry and exit hooks of every state machine of the program, declared
// in one slot order: 0-2 belong to the network view, 3-4 to the planner
// editor. Default: nothing.
class StateAction {
 public:
  virtual ~StateAction() = default;

  // Planner editor.
  virtual void enterIdle() {}  // 3
  virtual void leaveIdle() {}  // 4
};

using StateHook = void (StateAction::*)();
