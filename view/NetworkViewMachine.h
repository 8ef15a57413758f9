#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <set>
#include <string>

#include "plan/StateMachine.h"
#include "plan/TransitionContext.h"
#include "view/PivotDrag.h"

class NetworkViewTarget;

// The interaction of one network view: mouse, keyboard and timer input become
// events of the shared view machine, whose hooks orbit and zoom the camera,
// move it with held keys, select in a rectangle with the selection mode of
// the modifier keys, drag the selection with the tool's gizmo, open the
// context menu and show hover information.
//
// A gesture is read from the mouse records themselves: the release's own
// position ends an orbit, a rectangle or a drag there, however few motions
// came before it; a motion that no longer holds the gesture's button, or a
// second press of it, ends the gesture where the release must have been; a
// motion stamped before its gesture's press is stale and dropped. The
// context menu opens once the release is processed, with the machine back in
// Idle, and a gesture whose button is found up after the menu, or up for
// kLostReleaseMs at a tick, ends without a menu: no state waits for a release
// that may never come.
//
// Waiting in Idle is measured on the clock, not in ticks: the machine's guards
// count nominal ticks of kTickMs, so the label placement, the hover
// information and the end of counting come after fixed times whatever the
// timer's real rate, and a held camera key moves by the nominal ticks elapsed.
class NetworkViewMachine : public TransitionContext {
 public:
  static constexpr long long kTickMs = 10;  // the nominal tick: 100 ticks per second
  static constexpr long long kLabelDelayMs = 20 * kTickMs;
  static constexpr long long kHoverDelayMs = 100 * kTickMs;
  static constexpr long long kStopCountingMs = 500 * kTickMs;
  // A held key never acts for more than this since the previous tick.
  static constexpr long long kMaxKeyStepMs = 5 * kTickMs;
  static constexpr int kEscapeKey = 27;
  static constexpr int kAltKey = 307;
  static constexpr int kControlKey = 308;
  // Buttons held with a mouse record (-1 when the window system does not say).
  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 2;
  static constexpr int kUnknownButtons = -1;
  // A gesture whose button is up and has had no mouse record for this long ends.
  static constexpr long long kLostReleaseMs = 250;
  // Milliseconds of a monotonic clock.
  using Clock = std::function<long long()>;

  // The view machine definition, shared by every view: Idle (Waiting, Stop
  // Waiting, Begin Refresh, Ready to Render), Left down (Moving, PlanarMoving,
  // Scaling, SelectingInit, Selecting, Rotating, PlanarRotating, TOOL_MOVE,
  // TOOL_SCALE, TOOL_ROTATE, Finished), Right down.
  static std::unique_ptr<StateMachine> build();

  // Starts the view in Idle. The machine and the target outlive it.
  NetworkViewMachine(const StateMachine& machine, NetworkViewTarget& target, Clock clock);

  // A mouse event with its window position (EVENT_LEFT_DOWN,
  // EVENT_LEFT_DOUBLE_CLICK, EVENT_RIGHT_DOWN, EVENT_LEFT_UP, EVENT_RIGHT_UP,
  // EVENT_MOTION), the buttons it says are held (kLeftButton | kRightButton,
  // or kUnknownButtons) and its time stamp in milliseconds (0: none),
  // processed at once.
  void mouse(int event, int x, int y, int held = kUnknownButtons, unsigned time = 0);
  void wheel(int x, int y, int rotation);
  // Keys are queued and processed at the next tick; a key already held is
  // ignored (auto-repeat); Escape also queues EVENT_ESCAPE.
  void keyDown(int key);
  void keyUp(int key);
  // A timer tick: EVENT_TICK, then EVENT_KEY_HELD for every held key in
  // ascending order, after the keys queued since the last tick.
  void tick();
  // The view's contents changed: a redraw at this tick.
  void requestRefresh();
  // Whether ticks have nothing to do until the next input or refresh request.
  bool resting() const;

  const std::wstring& stateName() const;
  bool selecting() const { return selecting_; }
  glm::ivec2 corner1() const { return corner1_; }
  glm::ivec2 corner2() const { return corner2_; }
  unsigned pulseCount() const { return pulseCount_; }

  bool grabAxisMove(int* event) override;
  bool grabPlanarMove(int* event) override;
  bool grabScale(int* event) override;
  bool grabRotation(int* event) override;
  bool grabPlanarRotation(int* event) override;
  bool toolIsMove(int* event) override;
  bool toolIsScale(int* event) override;
  bool toolIsRotate(int* event) override;
  bool hoverInfoDue(int* event) override;
  bool labelPlacementDue(int* event) override;
  bool idleCountingOver(int* event) override;
  bool cameraAway(int* event) override;
  bool refreshPending(int* event) override;
  bool changePending(int* event) override;
  bool networkAttached(int* event) override;

  void notePressPoint(int* event) override;
  void finishRectangleSelection(int* event) override;
  void finishMove(int* event) override;
  void extendRectangle(int* event) override;
  void zoomWithWheel(int* event) override;
  void orbitStep(int* event) override;
  void axisMoveStep(int* event) override;
  void planarMoveStep(int* event) override;
  void cameraKey(int* event) override;
  void rightButtonUp(int* event) override;
  void countIdleTick(int* event) override;
  void showHoverInfo(int* event) override;
  void placeLabels(int* event) override;
  void noteRefresh(int* event) override;
  void cancelLeftGesture(int* event) override;
  void scaleStep(int* event) override;
  void rotateStep(int* event) override;
  void planarRotateStep(int* event) override;
  void finishScale(int* event) override;
  void finishRotation(int* event) override;
  void beginRectangleSelection(int* event) override;
  void animateCamera(int* event) override;
  void repaintView(int* event) override;

  void readSelectionKeys() override;
  void enterViewIdle() override;
  void leaveViewIdle() override;

 private:
  // The button of the gesture under way (kLeftButton, kRightButton), or 0.
  int gestureButton() const;
  // Ends the gesture of the button with a release at the point that opens no menu.
  void endGesture(int button, glm::ivec2 at);
  // Ends the gesture under way when the target says its button is up.
  void endReleasedGesture();
  // Shows the context menu a right click asked for, once processing is over.
  void openDueMenu();
  // Grabs a gizmo handle with the tool's drag at the press point.
  bool grab(int tool, bool (PivotDrag::*handle)(glm::vec2, glm::vec2));
  void dragStep(int* event);
  // Ends a gizmo drag at the release's point.
  void finishDrag(int* event);
  // Sets the selection mode of the held modifier keys.
  void applyModifiers();
  long long restingMs() const { return lastTickMs_ - idleSince_; }

  const StateMachine& machine_;
  NetworkViewTarget& target_;
  Clock clock_;
  std::set<int> pressedKeys_;
  glm::ivec2 corner1_{0, 0};
  glm::ivec2 corner2_{0, 0};
  glm::ivec2 lastPoint_{0, 0};  // of the gesture's last record
  unsigned pressTime_ = 0;      // of the gesture's press (0: none)
  long long lastMouseMs_ = 0;   // on the clock
  bool menuDue_ = false;
  glm::ivec2 menuAt_{0, 0};
  bool menuOpen_ = false;
  bool quietRelease_ = false;  // the release being processed opens no menu
  bool selecting_ = false;
  bool pendingChange_ = false;
  bool refreshRequested_ = false;
  bool dragging_ = false;  // a gizmo handle was grabbed
  bool ctrlDown_ = false;
  bool altDown_ = false;
  long long lastTickMs_ = 0;
  long long keyStepMs_ = 0;  // since the tick before the last one, at most kMaxKeyStepMs
  long long idleSince_ = 0;  // when Idle was entered or its cycle restarted
  bool labelsPlaced_ = false;
  bool hoverShown_ = false;
  unsigned pulseCount_ = 0;
};
