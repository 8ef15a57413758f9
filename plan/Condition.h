#pragma once

// Guard hooks of every state machine of the program, declared in one slot
// order: conditions 0-14 belong to the network view, 15-21 to the planner
// editor, 22-23 to the execution manager. A guard receives the pending event
// record (element 0 is 0 once the event has been consumed). Default: false.
class Condition {
 public:
  virtual ~Condition() = default;

  // Network view.
  virtual bool grabAxisMove(int* /*event*/) { return false; }        // 0
  virtual bool grabPlanarMove(int* /*event*/) { return false; }      // 1
  virtual bool grabScale(int* /*event*/) { return false; }           // 2
  virtual bool grabRotation(int* /*event*/) { return false; }        // 3
  virtual bool grabPlanarRotation(int* /*event*/) { return false; }  // 4
  virtual bool toolIsMove(int* /*event*/) { return false; }          // 5
  virtual bool toolIsScale(int* /*event*/) { return false; }         // 6
  virtual bool toolIsRotate(int* /*event*/) { return false; }        // 7
  virtual bool hoverInfoDue(int* /*event*/) { return false; }        // 8
  virtual bool labelPlacementDue(int* /*event*/) { return false; }   // 9
  virtual bool idleCountingOver(int* /*event*/) { return false; }    // 10
  virtual bool cameraAway(int* /*event*/) { return false; }          // 11
  virtual bool refreshPending(int* /*event*/) { return false; }      // 12
  virtual bool changePending(int* /*event*/) { return false; }       // 13
  virtual bool networkAttached(int* /*event*/) { return false; }     // 14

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
