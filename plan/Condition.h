#pragma once

// Guard hooks of every state machine of the program, declared in one slot
// order: conditions 0-14 belong to the network view, 15-21 to the planner
// editor, 22-23 to the execution manager. A guard receives the pending event
// record (element 0 is 0 once the event has been consumed). Default: false.
class Condition {
 public:
  virtual ~Condition() = default;

  // Planner editor.
  virtual bool pointerOnBox(int* /*event*/) { return false; }         // 15
  virtual bool pointerOnStream(int* /*event*/) { return false; }      // 16
  virtual bool pressOnSocket(int* /*event*/) { return false; }        // 17
  virtual bool pressOnOutputSocket(int* /*event*/) { return false; }  // 18
  virtual bool hasStreamTarget(int* /*event*/) { return false; }      // 19
  virtual bool hoverExpired(int* /*event*/) { return false; }         // 20
  virtual bool hoverDue(int* /*event*/) { return false; }             // 21

  // Execution manager.
  virtual bool allHandlersFinished(int* /*event*/) { return false; }  // 22
  virtual bool staticCheck(int* /*event*/) { return false; }          // 23
};

using ConditionHook = bool (Condition::*)(int* event);
