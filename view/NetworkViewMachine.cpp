/*
 * Builds the view's state machine table and acts as each view's context for it, turning input into
 * events and carrying out the guards and hooks. Mouse and wheel events are posted at once; keys,
 * ticks and redraws are queued and processed by tick(). The hooks act on the NetworkViewTarget and
 * set the flags pendingChange_ and refreshRequested_. Tick rows then consume these flags through
 * repaintView. mouse(), tick() and openDueMenu() invent releases through endGesture when a real
 * release was lost, so the machine always gets back to Idle.
 */
#include "view/NetworkViewMachine.h"

#include <algorithm>

#include "plan/State.h"
#include "plan/StateEvent.h"
#include "view/ElementSelection.h"
#include "view/NetworkViewState.h"
#include "view/NetworkViewTarget.h"

namespace {
// Each wheel step scales the camera's zoom by this factor or by its inverse.
constexpr float kWheelZoom = 1.06f;
// A 200-pixel drag with the right button turns the camera by one radian.
constexpr float kOrbitPixelsPerRadian = 200.0f;
}  // namespace

std::unique_ptr<StateMachine> NetworkViewMachine::build() {
  auto machine = std::make_unique<StateMachine>();
  // The same reset runs on entering and on leaving Idle, so every rest starts its timers from
  // zero.
  StateMachine& idle =
      machine->addState(L"Idle", &StateAction::enterViewIdle, &StateAction::leaveViewIdle).addSubMachine();
  for (const wchar_t* name : {L"Waiting", L"Stop Waiting", L"Begin Refresh", L"Ready to Render"})
    idle.addState(name);
  StateMachine& leftDown = machine->addState(L"Left down").addSubMachine();
  machine->addState(L"Right down");
  for (const wchar_t* name : {L"Moving", L"PlanarMoving", L"Scaling", L"SelectingInit"})
    leftDown.addState(name);
  // The hook runs on every entry to Selecting, which is why the key rows below re-enter the state.
  leftDown.addState(L"Selecting", &StateAction::readSelectionKeys);
  for (const wchar_t* name :
       {L"Rotating", L"PlanarRotating", L"TOOL_MOVE", L"TOOL_SCALE", L"TOOL_ROTATE", L"Finished"})
    leftDown.addState(name);

  // Each row is from, to, event, guard and action; event 0 is a transition taken without waiting
  // for an event. Rows of one state with the same event list the guarded rows before the unguarded
  // fallback, as Begin Refresh animates the camera only while it is away.
  const StateMachine::Row rows[] = {
      {L"Start", L"Idle", 0, nullptr, nullptr},
      {L"Idle.Start", L"Begin Refresh", 0, nullptr, nullptr},
      {L"Begin Refresh", L"Ready to Render", 0, &Condition::cameraAway, &Action::animateCamera},
      {L"Begin Refresh", L"Ready to Render", 0, nullptr, nullptr},
      {L"Ready to Render", L"Idle", EVENT_TICK, &Condition::refreshPending, &Action::repaintView},
      {L"Ready to Render", L"Waiting", EVENT_TICK, nullptr, nullptr},
      {L"Waiting", L"Stop Waiting", 0, &Condition::idleCountingOver, nullptr},
      {L"Waiting", L"Waiting", EVENT_TICK, &Condition::hoverInfoDue, &Action::showHoverInfo},
      {L"Waiting", L"Waiting", EVENT_TICK, &Condition::labelPlacementDue, &Action::placeLabels},
      {L"Waiting", L"Waiting", EVENT_TICK, nullptr, &Action::countIdleTick},
      {L"Idle", L"Idle", EVENT_KEY_HELD, nullptr, &Action::cameraKey},
      {L"Idle", L"Left down", EVENT_LEFT_DOWN, &Condition::networkAttached, &Action::notePressPoint},
      {L"Idle", L"Right down", EVENT_RIGHT_DOWN, nullptr, &Action::notePressPoint},
      {L"Idle", L"Idle", EVENT_WHEEL, nullptr, &Action::zoomWithWheel},
      {L"Idle", L"Idle", EVENT_MOTION, nullptr, nullptr},
      {L"Idle", L"Idle", EVENT_REDRAW, nullptr, &Action::noteRefresh},
      {L"Right down", L"Right down", EVENT_MOTION, nullptr, &Action::orbitStep},
      {L"Right down", L"Right down", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"Right down", L"Idle", EVENT_RIGHT_UP, nullptr, &Action::rightButtonUp},
      {L"Left down", L"Idle", EVENT_ESCAPE, nullptr, &Action::cancelLeftGesture},
      {L"Left down.Start", L"TOOL_MOVE", 0, &Condition::toolIsMove, nullptr},
      {L"Left down.Start", L"TOOL_SCALE", 0, &Condition::toolIsScale, nullptr},
      {L"Left down.Start", L"TOOL_ROTATE", 0, &Condition::toolIsRotate, nullptr},
      {L"Left down.Start", L"SelectingInit", 0, nullptr, nullptr},
      {L"TOOL_MOVE", L"Moving", 0, &Condition::grabAxisMove, nullptr},
      {L"TOOL_MOVE", L"PlanarMoving", 0, &Condition::grabPlanarMove, nullptr},
      {L"TOOL_MOVE", L"SelectingInit", 0, nullptr, nullptr},
      {L"TOOL_SCALE", L"Scaling", 0, &Condition::grabScale, nullptr},
      {L"TOOL_SCALE", L"SelectingInit", 0, nullptr, nullptr},
      {L"TOOL_ROTATE", L"Rotating", 0, &Condition::grabRotation, nullptr},
      {L"TOOL_ROTATE", L"PlanarRotating", 0, &Condition::grabPlanarRotation, nullptr},
      {L"TOOL_ROTATE", L"SelectingInit", 0, nullptr, nullptr},
      {L"Moving", L"Moving", EVENT_MOTION, nullptr, &Action::axisMoveStep},
      {L"Moving", L"Moving", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"Moving", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishMove},
      {L"PlanarMoving", L"PlanarMoving", EVENT_MOTION, nullptr, &Action::planarMoveStep},
      {L"PlanarMoving", L"PlanarMoving", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"PlanarMoving", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishMove},
      {L"Scaling", L"Scaling", EVENT_MOTION, nullptr, &Action::scaleStep},
      {L"Scaling", L"Scaling", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"Scaling", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishScale},
      {L"Rotating", L"Rotating", EVENT_MOTION, nullptr, &Action::rotateStep},
      {L"Rotating", L"Rotating", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"Rotating", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishRotation},
      {L"PlanarRotating", L"PlanarRotating", EVENT_MOTION, nullptr, &Action::planarRotateStep},
      {L"PlanarRotating", L"PlanarRotating", EVENT_TICK, &Condition::changePending, &Action::repaintView},
      {L"PlanarRotating", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishRotation},
      {L"SelectingInit", L"Selecting", 0, nullptr, &Action::beginRectangleSelection},
      {L"Selecting", L"Selecting", EVENT_MOTION, nullptr, &Action::extendRectangle},
      // A key pressed or released re-enters the state, which reads the modifiers again.
      {L"Selecting", L"Selecting", EVENT_KEY_DOWN, nullptr, nullptr},
      {L"Selecting", L"Selecting", EVENT_KEY_UP, nullptr, nullptr},
      {L"Selecting", L"Selecting", EVENT_TICK, nullptr, &Action::repaintView},
      {L"Selecting", L"Finished", EVENT_LEFT_UP, nullptr, &Action::finishRectangleSelection},
      {L"Finished", L"Idle", 0, nullptr, nullptr},
  };
  machine->addTransitions(rows);
  return machine;
}

NetworkViewMachine::NetworkViewMachine(const StateMachine& machine, NetworkViewTarget& target, Clock clock)
    : machine_(machine), target_(target), clock_(std::move(clock)) {
  // Both times start at the clock's value, so the first tick has no long key step and the first
  // rest starts at zero.
  lastTickMs_ = clock_();
  idleSince_ = lastTickMs_;
  machine_.start(*this);
}

void NetworkViewMachine::mouse(int event, int x, int y, int held, unsigned time) {
  // Feeds the kLostReleaseMs test in tick().
  lastMouseMs_ = clock_();
  if (const int button = gestureButton()) {
    const int press = button == kLeftButton ? EVENT_LEFT_DOWN : EVENT_RIGHT_DOWN;
    if (event == press) {
      // A second press of the gesture's button means its release was lost. The gesture is ended at
      // its last point before the new press is posted.
      endGesture(button, lastPoint_);  // its release never came
    } else if (event == EVENT_MOTION) {
      // The difference is taken in unsigned arithmetic and then cast, so stamps that wrap still
      // compare. A press at 4294967290 and a motion at 5 differ by 11, so the motion is kept.
      if (time != 0 && pressTime_ != 0 && int(time - pressTime_) < 0) return;  // from before the press
      // The gesture ends at this motion's position, and the motion itself is then posted to the
      // Idle state.
      if (held != kUnknownButtons && !(held & button)) endGesture(button, {x, y});
    }
  }
  if (event == EVENT_LEFT_DOWN || event == EVENT_RIGHT_DOWN) pressTime_ = time;
  machine_.postEvent(*this, {event, x, y});
  // Called after postEvent, so the menu opens only once the release has brought the machine back
  // to Idle.
  openDueMenu();
}

int NetworkViewMachine::gestureButton() const {
  // Walks outwards from the innermost state, so every substate of Left down reports the left
  // button.
  for (const State* state = current(); state; state = state->parent()) {
    if (state->name() == L"Left down") return kLeftButton;
    if (state->name() == L"Right down") return kRightButton;
  }
  return 0;
}

void NetworkViewMachine::endGesture(int button, glm::ivec2 at) {
  // rightButtonUp reads this flag and asks for no menu, since this release was invented.
  quietRelease_ = true;
  machine_.postEvent(*this, {button == kLeftButton ? EVENT_LEFT_UP : EVENT_RIGHT_UP, at.x, at.y});
  quietRelease_ = false;
}

void NetworkViewMachine::endReleasedGesture() {
  const int button = gestureButton();
  if (!button) return;
  const int held = target_.heldButtons();
  if (held != kUnknownButtons && !(held & button)) endGesture(button, lastPoint_);
}

void NetworkViewMachine::openDueMenu() {
  if (!menuDue_) return;
  menuDue_ = false;
  // showContextMenu may run its own event loop and call mouse() again; this flag stops a second
  // menu from opening inside the first.
  if (menuOpen_) return;  // a right click that reached the view through an open menu
  menuOpen_ = true;
  target_.showContextMenu(menuAt_);
  menuOpen_ = false;
  // The menu's own event loop may have taken a release.
  endReleasedGesture();
}

void NetworkViewMachine::wheel(int x, int y, int rotation) {
  machine_.postEvent(*this, {EVENT_WHEEL, x, y, rotation});
}

void NetworkViewMachine::keyDown(int key) {
  // insert fails for a key that is already held, which drops auto-repeat.
  if (!pressedKeys_.insert(key).second) return;
  // Escape is queued before its KEY_DOWN, so the gesture is cancelled before the key is seen.
  if (key == kEscapeKey) queueEvent({EVENT_ESCAPE});
  queueEvent({EVENT_KEY_DOWN, key});
}

void NetworkViewMachine::keyUp(int key) {
  if (pressedKeys_.erase(key)) queueEvent({EVENT_KEY_UP, key});
}

void NetworkViewMachine::tick() {
  const long long now = clock_();
  // A clock that goes backwards gives 0. A stall of 120 ms is cut to 50 ms, which moves the camera
  // by five nominal ticks.
  keyStepMs_ = std::clamp(now - lastTickMs_, 0LL, kMaxKeyStepMs);
  lastTickMs_ = now;
  if (now - lastMouseMs_ >= kLostReleaseMs) endReleasedGesture();
  ++pulseCount_;
  queueEvent({EVENT_TICK});
  // std::set gives ascending key order.
  for (int key : pressedKeys_) queueEvent({EVENT_KEY_HELD, key});
  machine_.processEvents(*this);
}

void NetworkViewMachine::requestRefresh() {
  // The redraw is queued before the tick's own EVENT_TICK, so the Idle cycle sees the request in
  // this same tick.
  queueEvent({EVENT_REDRAW});
  tick();
}

bool NetworkViewMachine::resting() const {
  // Only Stop Waiting is restful; the other Idle substates still have timers or a repaint due.
  return stateName() == L"Stop Waiting" && pressedKeys_.empty() && !hasQueuedEvents() &&
         !target_.cameraMoving();
}

const std::wstring& NetworkViewMachine::stateName() const { return current()->name(); }

bool NetworkViewMachine::grab(int tool, bool (PivotDrag::*handle)(glm::vec2, glm::vec2)) {
  PivotDrag* drag = target_.pivotDrag();
  if (!drag || target_.tool() != tool) return false;
  // The press point picks the handle. If no handle is hit, the guard fails and the tool state
  // falls back to SelectingInit.
  dragging_ = (drag->*handle)(glm::vec2(corner1_), target_.viewport());
  return dragging_;
}

bool NetworkViewMachine::grabAxisMove(int*) { return grab(CMD_MOVE, &PivotDrag::grabAxisMove); }
bool NetworkViewMachine::grabPlanarMove(int*) { return grab(CMD_MOVE, &PivotDrag::grabPlanarMove); }
bool NetworkViewMachine::grabScale(int*) { return grab(CMD_SCALE, &PivotDrag::grabScale); }
bool NetworkViewMachine::grabRotation(int*) { return grab(CMD_ROTATE, &PivotDrag::grabRotation); }
bool NetworkViewMachine::grabPlanarRotation(int*) { return grab(CMD_ROTATE, &PivotDrag::grabPlanarRotation); }
bool NetworkViewMachine::toolIsMove(int*) { return target_.tool() == CMD_MOVE; }
bool NetworkViewMachine::toolIsScale(int*) { return target_.tool() == CMD_SCALE; }
bool NetworkViewMachine::toolIsRotate(int*) { return target_.tool() == CMD_ROTATE; }
// These guards compare the time up to the last tick, not the clock now, so all guards of one tick
// agree.
bool NetworkViewMachine::hoverInfoDue(int*) { return !hoverShown_ && restingMs() >= kHoverDelayMs; }
bool NetworkViewMachine::labelPlacementDue(int*) { return !labelsPlaced_ && restingMs() >= kLabelDelayMs; }
bool NetworkViewMachine::idleCountingOver(int*) { return restingMs() > kStopCountingMs; }
bool NetworkViewMachine::cameraAway(int*) { return target_.cameraMoving(); }
bool NetworkViewMachine::refreshPending(int*) { return refreshRequested_; }
bool NetworkViewMachine::changePending(int*) { return pendingChange_; }
bool NetworkViewMachine::networkAttached(int*) { return target_.networkAttached(); }

void NetworkViewMachine::notePressPoint(int* event) {
  // pendingChange_ starts false, so a right press released without motion still asks for the menu.
  corner1_ = corner2_ = lastPoint_ = {event[1], event[2]};
  pendingChange_ = false;
  dragging_ = false;
}

void NetworkViewMachine::finishRectangleSelection(int* event) {
  corner2_ = {event[1], event[2]};  // the release ends the rectangle, whatever motions came
  selecting_ = false;
  // The rectangle is hidden before the selection is made and a refresh is requested.
  target_.showRectangle(false, corner1_, corner2_);
  target_.selectInRectangle(corner1_, corner2_);
  refreshRequested_ = true;
}

void NetworkViewMachine::finishDrag(int* event) {
  // The release's own position is applied when it differs from the last motion, even with no
  // motion at all.
  if (glm::ivec2(event[1], event[2]) != lastPoint_) dragStep(event);
  if (dragging_) target_.pivotDrag()->finishDrag();
  dragging_ = false;
  refreshRequested_ = true;
}

void NetworkViewMachine::finishMove(int* event) { finishDrag(event); }
void NetworkViewMachine::finishScale(int* event) { finishDrag(event); }
void NetworkViewMachine::finishRotation(int* event) { finishDrag(event); }

void NetworkViewMachine::extendRectangle(int* event) {
  selecting_ = true;
  corner2_ = lastPoint_ = {event[1], event[2]};
  pendingChange_ = true;
  target_.showRectangle(true, corner1_, corner2_);
}

void NetworkViewMachine::zoomWithWheel(int* event) {
  // A positive rotation zooms by 1 / 1.06, about 0.943; zero or a negative rotation zooms by 1.06.
  target_.zoom(event[3] > 0 ? 1.0f / kWheelZoom : kWheelZoom);
}

void NetworkViewMachine::orbitStep(int* event) {
  const glm::ivec2 point{event[1], event[2]};
  // Vertical motion gives the first angle and horizontal motion the second, with the sign
  // reversed. A drag 200 px to the right passes -1 as the second angle.
  target_.orbit(float(point.y - lastPoint_.y) / kOrbitPixelsPerRadian,
                float(lastPoint_.x - point.x) / kOrbitPixelsPerRadian);
  lastPoint_ = point;
  pendingChange_ = true;
  refreshRequested_ = true;
}

void NetworkViewMachine::dragStep(int* event) {
  lastPoint_ = {event[1], event[2]};
  // Without a grabbed handle, the step only records the point and marks a change.
  if (dragging_) target_.pivotDrag()->dragTo(glm::vec2(lastPoint_), target_.viewport());
  pendingChange_ = true;
}

void NetworkViewMachine::axisMoveStep(int* event) { dragStep(event); }
void NetworkViewMachine::planarMoveStep(int* event) { dragStep(event); }
void NetworkViewMachine::scaleStep(int* event) { dragStep(event); }
void NetworkViewMachine::rotateStep(int* event) { dragStep(event); }
void NetworkViewMachine::planarRotateStep(int* event) { dragStep(event); }

void NetworkViewMachine::cameraKey(int* event) {
  // The step is given in nominal ticks: 10 ms gives 1.0 and 25 ms gives 2.5.
  target_.cameraKey(event[1], float(keyStepMs_) / float(kTickMs));
  refreshRequested_ = true;
}

// The release's own position ends the orbit; a click (no orbit) asks for the
// menu, opened by mouse() once the machine is back in Idle.
void NetworkViewMachine::rightButtonUp(int* event) {
  // A release away from the last point orbits there first, which also marks a change and so
  // suppresses the menu.
  if (glm::ivec2(event[1], event[2]) != lastPoint_) orbitStep(event);
  if (pendingChange_ || quietRelease_) return;
  menuDue_ = true;
  // The menu opens at the press point, not at the release.
  menuAt_ = corner1_;
}

// The Idle cycle counts on the clock (restingMs); the counting hooks only
// remember what this rest has done.
void NetworkViewMachine::countIdleTick(int*) {}

void NetworkViewMachine::showHoverInfo(int*) {
  // Each flag lets its guard fire only once per rest; enterViewIdle clears it.
  hoverShown_ = true;
  target_.showHoverInfo();
}

void NetworkViewMachine::placeLabels(int*) {
  labelsPlaced_ = true;
  target_.placeLabels();
}

void NetworkViewMachine::noteRefresh(int*) { refreshRequested_ = true; }

void NetworkViewMachine::cancelLeftGesture(int*) {
  // Only a grabbed handle is cancelled, and only a shown rectangle is hidden.
  if (dragging_) target_.pivotDrag()->cancelDrag();
  dragging_ = false;
  if (selecting_) target_.showRectangle(false, corner1_, corner2_);
  selecting_ = false;
  refreshRequested_ = true;
}

void NetworkViewMachine::beginRectangleSelection(int*) {
  ctrlDown_ = target_.modifierDown(kControlKey);
  altDown_ = target_.modifierDown(kAltKey);
  // Only a held modifier sets the mode here.
  if (ctrlDown_ || altDown_) applyModifiers();
}

void NetworkViewMachine::readSelectionKeys() {
  const bool ctrl = target_.modifierDown(kControlKey), alt = target_.modifierDown(kAltKey);
  // Only a change in the modifiers reaches the target.
  if (ctrl == ctrlDown_ && alt == altDown_) return;
  ctrlDown_ = ctrl;
  altDown_ = alt;
  applyModifiers();
}

void NetworkViewMachine::applyModifiers() {
  // Ctrl with Alt intersects, Ctrl alone adds, Alt alone subtracts, and neither replaces.
  const int mode =
      ctrlDown_ ? (altDown_ ? SELECT_INTERSECT : SELECT_ADD) : (altDown_ ? SELECT_SUBTRACT : SELECT_REPLACE);
  target_.setSelectionMode(mode);
}

void NetworkViewMachine::animateCamera(int*) {
  target_.animateCamera();
  refreshRequested_ = true;
}

void NetworkViewMachine::repaintView(int*) {
  target_.repaint();
  // Clearing the flag sends Ready to Render on to Waiting at the next tick.
  refreshRequested_ = false;
}

void NetworkViewMachine::enterViewIdle() {
  // Restarts the rest: the timers count from now, and any hover information is hidden.
  idleSince_ = clock_();
  labelsPlaced_ = hoverShown_ = false;
  target_.hideHoverInfo();
}

void NetworkViewMachine::leaveViewIdle() { enterViewIdle(); }
