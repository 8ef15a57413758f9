#pragma once

// Transition action hooks of every state machine of the program, declared in
// one slot order: actions 0-22 belong to the network view, 23-43 to the
// planner editor (33, 35 and 36 without behaviour), 44-52 to the execution
// manager. An action receives the event record. Default: nothing.
class Action {
 public:
  virtual ~Action() = default;

  // Planner editor.
  virtual void beginBoxMove(int* /*event*/) {}        // 23
  virtual void moveBox(int* /*event*/) {}             // 24
  virtual void selectBox(int* /*event*/) {}           // 25
  virtual void selectStream(int* /*event*/) {}        // 26
  virtual void deselectAll(int* /*event*/) {}         // 27
  virtual void moveWorkspace(int* /*event*/) {}       // 28
  virtual void beginWorkspaceMove(int* /*event*/) {}  // 29
  virtual void deleteSelection(int* /*event*/) {}     // 30
  virtual void notePress(int* /*event*/) {}           // 31
  virtual void noteCursor(int* /*event*/) {}          // 32
  virtual void forgetKeys(int* /*event*/) {}          // 34
  virtual void trackStream(int* /*event*/) {}         // 37
  virtual void createStream(int* /*event*/) {}        // 38
  virtual void cancelStream(int* /*event*/) {}        // 39
  virtual void editHandler(int* /*event*/) {}         // 40
  virtual void countHoverTick(int* /*event*/) {}      // 41
  virtual void showSocketInfo(int* /*event*/) {}      // 42
  virtual void showBoxInfo(int* /*event*/) {}         // 43

  // Execution manager.
  virtual void initialiseRun(int* /*event*/) {}             // 44
  virtual void executeStep(int* /*event*/) {}               // 45
  virtual void pauseAnalysis(int* /*event*/) {}             // 46
  virtual void resumeAnalysis(int* /*event*/) {}            // 47
  virtual void beginAnalysis(int* /*event*/) {}             // 48
  virtual void completeAnalysis(int* /*event*/) {}          // 49
  virtual void terminateByUser(int* /*event*/) {}           // 50
  virtual void terminateByError(int* /*event*/) {}          // 51
  virtual void reportStaticCheckFailure(int* /*event*/) {}  // 52
};

using ActionHook = void (Action::*)(int* event);
