#pragma once

// Transition action hooks of every state machine of the program, declared in
// one slot order: actions 0-22 belong to the network view, 23-43 to the
// planner editor (33, 35 and 36 without behaviour), 44-52 to the execution
// manager. An action receives the event record. Default: nothing.
class Action {
 public:
  virtual ~Action() = default;

  // Network view.
  virtual void notePressPoint(int* /*event*/) {}            // 0
  virtual void finishRectangleSelection(int* /*event*/) {}  // 1
  virtual void finishMove(int* /*event*/) {}                // 2
  virtual void extendRectangle(int* /*event*/) {}           // 3
  virtual void zoomWithWheel(int* /*event*/) {}             // 4
  virtual void orbitStep(int* /*event*/) {}                 // 5
  virtual void axisMoveStep(int* /*event*/) {}              // 6
  virtual void planarMoveStep(int* /*event*/) {}            // 7
  virtual void cameraKey(int* /*event*/) {}                 // 8
  virtual void rightButtonUp(int* /*event*/) {}             // 9
  virtual void countIdleTick(int* /*event*/) {}             // 10
  virtual void showHoverInfo(int* /*event*/) {}             // 11
  virtual void placeLabels(int* /*event*/) {}               // 12
  virtual void noteRefresh(int* /*event*/) {}               // 13
  virtual void cancelLeftGesture(int* /*event*/) {}         // 14
  virtual void scaleStep(int* /*event*/) {}                 // 15
  virtual void rotateStep(int* /*event*/) {}                // 16
  virtual void planarRotateStep(int* /*event*/) {}          // 17
  virtual void finishScale(int* /*event*/) {}               // 18
  virtual void finishRotation(int* /*event*/) {}            // 19
  virtual void beginRectangleSelection(int* /*event*/) {}   // 20
  virtual void animateCamera(int* /*event*/) {}             // 21
  virtual void repaintView(int* /*event*/) {}               // 22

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
