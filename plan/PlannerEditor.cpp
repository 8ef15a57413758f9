/*
 * Turns mouse, wheel, key and tick input on a plan's drawing into edits by feeding events through
 * a state machine whose conditions and actions are this editor's methods. buildMachine() makes the
 * table and the constructor starts the given machine; mouse() and wheel() post events at once,
 * while key and tick events are queued and run by tick(). Actions receive the event as an int
 * array: event[0] is the kind, then come x and y or the key. State shared between steps lives in
 * press_, current_, hovered_, target_ and moving_, and marks_ carries the selection and drawing
 * marks that the view shows; edits to the plan go through history_ for undo.
 */
#include "plan/PlannerEditor.h"

#include <algorithm>
#include <vector>

#include "framework/HandlerPin.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/PlannerGeometry.h"
#include "plan/PlannerView.h"
#include "plan/StateEvent.h"

std::unique_ptr<StateMachine> PlannerEditor::buildMachine() {
  auto machine = std::make_unique<StateMachine>();
  // Idle gets enter and leave actions: each entry and exit restarts the hover timer, and enterIdle
  // also finishes a drag or an area selection.
  StateMachine& idle = machine->addState(L"Idle", &StateAction::enterIdle, &StateAction::leaveIdle).addSubMachine();
  for (const wchar_t* name : {L"Waiting", L"Stop Waiting", L"Hover", L"HoverOnBox", L"HoverOnSocket", L"HoverOnBoxOnly"})
    idle.addState(name);
  StateMachine& leftDown = machine->addState(L"Left Down").addSubMachine();
  for (const wchar_t* name : {L"OnBox", L"OnStream", L"OnBoxOnly", L"DrawStream", L"BoxMoving", L"Finished",
                              L"WillWorkspaceMov", L"WorkspaceMov"})
    leftDown.addState(name);
  machine->addState(L"Right Down");
  machine->addState(L"LeftDoubleClicked");

  // Each row reads: from state, to state, event (0 where a row carries none), condition, action.
  // Where one state has several rows, a row with a condition comes before the plain row for the
  // other case, as for HoverOnBox to HoverOnSocket or HoverOnBoxOnly.
  const StateMachine::Row rows[] = {
      {L"Start", L"Idle", 0, nullptr, nullptr},
      {L"Idle.Start", L"Waiting", 0, nullptr, nullptr},
      {L"Waiting", L"Stop Waiting", 0, &Condition::hoverExpired, nullptr},
      {L"Waiting", L"Hover", EVENT_TICK, &Condition::hoverDue, &Action::noteCursor},
      {L"Waiting", L"Waiting", EVENT_TICK, nullptr, &Action::countHoverTick},
      {L"Hover", L"HoverOnBox", 0, &Condition::pointerOnBox, nullptr},
      {L"HoverOnBox", L"HoverOnSocket", 0, &Condition::pressOnSocket, nullptr},
      {L"HoverOnBox", L"HoverOnBoxOnly", 0, nullptr, nullptr},
      {L"HoverOnSocket", L"Waiting", 0, nullptr, &Action::showSocketInfo},
      {L"HoverOnBoxOnly", L"Waiting", 0, nullptr, &Action::showBoxInfo},
      {L"Left Down.Start", L"OnBox", 0, &Condition::pointerOnBox, nullptr},
      {L"Left Down.Start", L"OnStream", 0, &Condition::pointerOnStream, nullptr},
      {L"Left Down.Start", L"WillWorkspaceMov", 0, nullptr, nullptr},
      {L"WillWorkspaceMov", L"WorkspaceMov", EVENT_MOTION, nullptr, &Action::beginWorkspaceMove},
      {L"WillWorkspaceMov", L"Finished", EVENT_LEFT_UP, nullptr, &Action::deselectAll},
      {L"WorkspaceMov", L"WorkspaceMov", EVENT_MOTION, nullptr, &Action::moveWorkspace},
      // The release point counts as a last motion: a busy window delivers the
      // end of a quick drag with the release only.
      {L"WorkspaceMov", L"Finished", EVENT_LEFT_UP, nullptr, &Action::moveWorkspace},
      {L"OnBox", L"DrawStream", 0, &Condition::pressOnOutputSocket, nullptr},
      {L"DrawStream", L"DrawStream", EVENT_MOTION, nullptr, &Action::trackStream},
      {L"DrawStream", L"Finished", EVENT_LEFT_UP, &Condition::hasStreamTarget, &Action::createStream},
      {L"DrawStream", L"Finished", EVENT_LEFT_UP, nullptr, &Action::cancelStream},
      {L"OnBox", L"OnBoxOnly", 0, nullptr, nullptr},
      {L"OnBoxOnly", L"BoxMoving", EVENT_MOTION, nullptr, &Action::beginBoxMove},
      {L"OnBoxOnly", L"Finished", EVENT_LEFT_UP, nullptr, &Action::selectBox},
      {L"BoxMoving", L"BoxMoving", EVENT_MOTION, nullptr, &Action::moveBox},
      {L"BoxMoving", L"Finished", EVENT_LEFT_UP, nullptr, &Action::moveBox},
      {L"OnStream", L"Finished", EVENT_LEFT_UP, nullptr, &Action::selectStream},
      {L"Finished", L"Idle", 0, nullptr, nullptr},
      {L"Idle", L"Idle", EVENT_KEY_HELD, nullptr, &Action::deleteSelection},
      {L"Idle", L"Left Down", EVENT_LEFT_DOWN, nullptr, &Action::notePress},
      {L"Idle", L"Right Down", EVENT_RIGHT_DOWN, nullptr, &Action::notePress},
      {L"Idle", L"Idle", EVENT_MOTION, nullptr, nullptr},
      {L"Idle", L"Stop Waiting", EVENT_TICK_OUTSIDE, nullptr, &Action::forgetKeys},
      {L"Right Down", L"Idle", EVENT_RIGHT_UP, nullptr, nullptr},
      {L"Left Down", L"Idle", EVENT_ESCAPE, nullptr, nullptr},
      {L"Idle", L"LeftDoubleClicked", EVENT_LEFT_DOUBLE_CLICK, nullptr, &Action::notePress},
      {L"LeftDoubleClicked", L"Idle", 0, &Condition::pointerOnBox, &Action::editHandler},
      {L"LeftDoubleClicked", L"Idle", 0, nullptr, nullptr},
  };
  machine->addTransitions(rows);
  return machine;
}

PlannerEditor::PlannerEditor(AnalysisPlan& plan, const StateMachine& machine, const TextMeasure& measure,
                             PlannerView& view, Clock clock)
    : plan_(plan),
      machine_(machine),
      measure_(measure),
      view_(view),
      clock_(std::move(clock)),
      history_(plan) {
  machine_.start(*this);
}

void PlannerEditor::mouse(int event, int x, int y, bool shift) {
  pointer_ = {x, y};
  // Shift is read only at the press, so Shift held at a left press selects an area in
  // beginWorkspaceMove, whatever Shift does later.
  if (event == EVENT_LEFT_DOWN) shiftPress_ = shift;
  machine_.postEvent(*this, {event, x, y});
}

void PlannerEditor::wheel(int x, int y, int rotation) {
  pointer_ = {x, y};
  machine_.postEvent(*this, {EVENT_WHEEL, x, y, rotation});
  // Integer division: a rotation of 120 scrolls by 30, and a rotation of -3 scrolls by 0.
  plan_.offsetY += rotation / 4;
  view_.repaint();
}

void PlannerEditor::keyDown(int key) {
  // A repeat of a key already down is ignored; a new press clears the key's held-once mark.
  if (!pressedKeys_.insert(key).second) return;
  heldOnce_.erase(key);
  if (key == kEscapeKey) queueEvent({EVENT_ESCAPE});
  queueEvent({EVENT_KEY_DOWN, key});
}

void PlannerEditor::keyUp(int key) {
  if (!pressedKeys_.erase(key)) return;
  queueEvent({EVENT_KEY_UP, key});
  // A key released before any tick saw it held is remembered, so the next tick still sends one
  // KEY_HELD and a quick tap of Delete still deletes.
  if (!heldOnce_.count(key)) tapped_.insert(key);
}

void PlannerEditor::tick(bool pointerInside) {
  if (pointerInside) {
    queueEvent({EVENT_TICK});
    for (int key : pressedKeys_) queueEvent({EVENT_KEY_HELD, key});
    for (int key : tapped_) queueEvent({EVENT_KEY_HELD, key});
    // Keys that are down at this tick are marked, so releasing them later does not send an extra
    // KEY_HELD.
    heldOnce_.insert(pressedKeys_.begin(), pressedKeys_.end());
  } else {
    // Outside the view, Idle answers this event with forgetKeys, which clears the pressed keys.
    queueEvent({EVENT_TICK_OUTSIDE});
  }
  tapped_.clear();
  // The events queued above are handled only here, once per tick.
  machine_.processEvents(*this);
}

// Called before a handler goes, so that no mark or pointer refers to it afterwards.
void PlannerEditor::forget(const ZarnHandler* handler) {
  marks_.selectedHandlers.erase(handler);
  if (hovered_ == handler) setHovered(nullptr);
  if (target_ == handler) setTarget(nullptr, -1);
}

void PlannerEditor::forget(const Stream* stream) {
  marks_.selectedStreams.erase(stream);
  if (hoveredStream_ == stream) hoveredStream_ = nullptr;
}

void PlannerEditor::forgetAll() {
  marks_.selectedHandlers.clear();
  marks_.selectedStreams.clear();
  setHovered(nullptr);
  setTarget(nullptr, -1);
  hoveredStream_ = nullptr;
}

const std::wstring& PlannerEditor::stateName() const { return current()->name(); }

void PlannerEditor::layoutBoxes() {
  for (const auto& [id, handler] : plan_.handlers()) layoutBox(*handler, measure_);
}

bool PlannerEditor::editable(const std::wstring& edit) {
  // Edits are refused while the plan runs or is paused, with a status such as "...: stop it before
  // deleting.".
  if (plan_.isIdle()) return true;
  view_.status(L"The plan is running or paused: stop it before " + edit + L".");
  return false;
}

void PlannerEditor::setHovered(ZarnHandler* handler) {
  hovered_ = handler;
  marks_.hoveredHandler = handler;
}

void PlannerEditor::setTarget(ZarnHandler* handler, int socket) {
  target_ = handler;
  marks_.targetHandler = handler;
  marks_.targetSocket = socket;
}

void PlannerEditor::deselectHandlers() {
  for (const auto& [id, handler] : plan_.handlers())
    if (marks_.selectedHandlers.count(handler)) handler->setSelected(false);
  marks_.selectedHandlers.clear();
}

void PlannerEditor::resetHover() {
  restingSince_ = clock_();
  hoverSpent_ = false;
  view_.hideInfo();
}

bool PlannerEditor::pointerOnBox(int* /*event*/) {
  layoutBoxes();
  // The hit test uses current_ and the plan's offsets; layoutBoxes runs first so the box sizes are
  // up to date.
  setHovered(boxAt(plan_.handlers(), current_.x, current_.y, plan_.offsetX, plan_.offsetY));
  return hovered_ != nullptr;
}

bool PlannerEditor::pointerOnStream(int* /*event*/) {
  layoutBoxes();
  hoveredStream_ = streamAt(plan_.streams(), current_.x, current_.y, plan_.offsetX, plan_.offsetY);
  return hoveredStream_ != nullptr;
}

bool PlannerEditor::pressOnSocket(int* /*event*/) {
  if (!hovered_) return false;
  const int socket = socketAt(*hovered_, press_.x, press_.y, plan_.offsetX, plan_.offsetY);
  if (socket < 0) return false;
  marks_.hoveredSocket = socket;
  return true;
}

bool PlannerEditor::pressOnOutputSocket(int* event) {
  if (!hovered_) return false;
  const int socket = socketAt(*hovered_, press_.x, press_.y, plan_.offsetX, plan_.offsetY);
  // Sockets are numbered inputs first, then outputs: with 2 inputs, socket 3 is output 1. A miss
  // (-1) or an input socket fails here.
  if (socket < static_cast<int>(hovered_->inputs.size())) return false;
  pressOnSocket(event);
  marks_.drawingStream = true;
  // The band starts and ends at the press until the first motion.
  marks_.bandFrom = marks_.bandTo = press_;
  return true;
}

bool PlannerEditor::hasStreamTarget(int* event) {
  // The release decides: a busy window may deliver it without the motion that led there.
  trackStream(event);
  return target_ && marks_.targetSocket >= 0;
}

bool PlannerEditor::hoverExpired(int* /*event*/) { return hoverSpent_; }

// True once the pointer has rested kHoverDelayMs since resetHover; noteCursor then spends the
// hover, so the info shows once per rest and hoverExpired sends Waiting on to Stop Waiting.
bool PlannerEditor::hoverDue(int* /*event*/) { return !hoverSpent_ && clock_() - restingSince_ >= kHoverDelayMs; }

void PlannerEditor::beginBoxMove(int* event) {
  moving_.clear();
  // Dragging an unselected box moves it alone; dragging a selected one moves the whole selection.
  if (!marks_.selectedHandlers.count(hovered_)) {
    moving_.push_back({plan_.handlerId(hovered_), {hovered_->x, hovered_->y}, {}});
  } else {
    for (const auto& [id, handler] : plan_.handlers())
      if (marks_.selectedHandlers.count(handler)) moving_.push_back({id, {handler->x, handler->y}, {}});
  }
  // The first motion moves too: a busy window may deliver a whole drag as one.
  moveBox(event);
}

void PlannerEditor::moveBox(int* event) {
  current_ = {event[1], event[2]};
  for (PlanHistory::Move& move : moving_) {
    ZarnHandler& handler = *plan_.handlers().at(move.handlerId);
    // Each box moves by the drag since the press: from (100, 40), a press at (10, 10) and the
    // pointer at (25, 5) give (115, 35).
    move.to = {move.from.x + current_.x - press_.x, move.from.y + current_.y - press_.y};
    // A box whose position does not change does not mark the plan modified.
    if (move.to.x == handler.x && move.to.y == handler.y) continue;
    handler.x = move.to.x;
    handler.y = move.to.y;
    plan_.setModified(true);
  }
  view_.repaint();
}

void PlannerEditor::selectBox(int* /*event*/) {
  // A click on a box that is already selected keeps the group selected and drops only the stream
  // selection.
  if (marks_.selectedHandlers.count(hovered_)) {
    marks_.selectedStreams.clear();
    view_.repaint();
  } else {
    select(*hovered_);
  }
}

void PlannerEditor::selectStream(int* /*event*/) {
  deselectHandlers();
  marks_.selectedStreams = {hoveredStream_};
  view_.repaint();
}

void PlannerEditor::deselectAll(int* /*event*/) {
  deselectHandlers();
  marks_.selectedStreams.clear();
  view_.repaint();
}

void PlannerEditor::moveWorkspace(int* event) {
  current_ = {event[1], event[2]};
  if (marks_.selectingArea) {
    marks_.areaTo = current_;
    view_.repaint();
    return;
  }
  // Panning is measured from the offset at the drag's start, so repeated motions do not add up.
  plan_.offsetX = offsetOrigin_.x + current_.x - press_.x;
  plan_.offsetY = offsetOrigin_.y + current_.y - press_.y;
  view_.repaint();
}

void PlannerEditor::beginWorkspaceMove(int* event) {
  offsetOrigin_ = {plan_.offsetX, plan_.offsetY};
  marks_.selectingArea = shiftPress_;
  marks_.areaFrom = press_;
  moveWorkspace(event);
}

void PlannerEditor::selectArea() {
  marks_.selectingArea = false;
  // The rectangle spans the press point and the last motion point, in either order.
  const int left = std::min(marks_.areaFrom.x, marks_.areaTo.x),
            right = std::max(marks_.areaFrom.x, marks_.areaTo.x);
  const int top = std::min(marks_.areaFrom.y, marks_.areaTo.y),
            bottom = std::max(marks_.areaFrom.y, marks_.areaTo.y);
  deselectHandlers();
  marks_.selectedStreams.clear();
  layoutBoxes();
  for (const auto& [id, handler] : plan_.handlers()) {
    const int x = handler->x + plan_.offsetX, y = handler->y + plan_.offsetY;
    // The test is in screen coordinates; a box counts when it overlaps or touches the rectangle,
    // not only when it lies wholly inside.
    if (x + handler->layout.boxWidth < left || x > right || y + handler->layout.boxHeight < top || y > bottom)
      continue;
    marks_.selectedHandlers.insert(handler);
    handler->setSelected(true);
  }
  view_.repaint();
}

void PlannerEditor::deleteSelection(int* event) {
  // KEY_HELD for any key arrives here; only the delete key acts.
  if (event[1] == kDeleteKey) deleteSelected();
}

void PlannerEditor::deleteSelected() {
  if (marks_.selectedHandlers.empty() && marks_.selectedStreams.empty()) return;
  if (!editable(L"deleting")) return;
  // The whole deletion is recorded as one history step.
  history_.record([this] {
    // Streams first: removing a handler deletes its streams.
    std::vector<Stream*> streams;
    for (const auto& [id, stream] : plan_.streams())
      if (marks_.selectedStreams.count(stream)) streams.push_back(stream);
    // Streams are gathered into a list before removal, and handlers likewise below, so the plan's
    // containers do not change while they are walked.
    for (Stream* stream : streams) {
      forget(stream);
      plan_.disconnect(stream);
    }
    std::vector<ZarnHandler*> handlers;
    for (const auto& [id, handler] : plan_.handlers())
      if (marks_.selectedHandlers.count(handler)) handlers.push_back(handler);
    for (ZarnHandler* handler : handlers) {
      // The streams on the handler's pins leave the marks first, so hoveredStream_ and the stream
      // selection do not point at them afterwards.
      for (const PinList* pins : {&handler->inputs, &handler->outputs})
        for (const auto& pin : *pins)
          for (const Stream* stream : pin->streams) forget(stream);
      forget(handler);
      plan_.removeHandler(handler);
    }
  });
  marks_.selectedHandlers.clear();
  marks_.selectedStreams.clear();
  view_.repaint();
}

void PlannerEditor::select(ZarnHandler& handler) {
  deselectHandlers();
  marks_.selectedStreams.clear();
  marks_.selectedHandlers.insert(&handler);
  handler.setSelected(true);
  view_.repaint();
}

std::string PlannerEditor::copySelection() const {
  // Empty when no handler is selected; selected streams alone copy nothing.
  return marks_.selectedHandlers.empty() ? std::string() : plan_.handlersText(marks_.selectedHandlers);
}

void PlannerEditor::paste(const std::string& text) {
  if (!editable(L"pasting")) return;
  std::vector<ZarnHandler*> pasted;
  try {
    // An exception from pasting ends here with its message in the status bar and the selection as
    // it was.
    history_.record([&] { pasted = plan_.pasteHandlers(text, kPasteShift, kPasteShift); });
  } catch (const ZarnException& error) {
    view_.status(L"Nothing pasted: " + toWide(error.what()));
    return;
  }
  deselectHandlers();
  marks_.selectedStreams.clear();
  // The pasted handlers, placed kPasteShift further on both axes, become the selection.
  for (ZarnHandler* handler : pasted) {
    marks_.selectedHandlers.insert(handler);
    handler->setSelected(true);
  }
  view_.repaint();
}

void PlannerEditor::undo() { stepHistory(&PlanHistory::undo, L"undoing"); }

void PlannerEditor::redo() { stepHistory(&PlanHistory::redo, L"redoing"); }

void PlannerEditor::stepHistory(bool (PlanHistory::*step)(), const std::wstring& edit) {
  if (!editable(edit)) return;
  // deselectHandlers first clears the handlers' own selected flags; forgetAll then drops every
  // mark and pointer, so none refers to a handler that the step removes.
  deselectHandlers();
  forgetAll();
  // The view hears handlersReplaced only when a step was taken.
  if ((history_.*step)()) view_.handlersReplaced();
  view_.repaint();
}

void PlannerEditor::notePress(int* event) { press_ = current_ = {event[1], event[2]}; }

void PlannerEditor::noteCursor(int* /*event*/) {
  // The resting position is used as the press, so pointerOnBox and pressOnSocket test the spot
  // where the pointer rests.
  press_ = current_ = pointer_;
  hoverSpent_ = true;
}

void PlannerEditor::forgetKeys(int* /*event*/) { pressedKeys_.clear(); }

void PlannerEditor::trackStream(int* event) {
  current_ = {event[1], event[2]};
  marks_.bandTo = current_;
  layoutBoxes();
  ZarnHandler* target = boxAt(plan_.handlers(), current_.x, current_.y, plan_.offsetX, plan_.offsetY);
  int socket = -1;
  if (target && target != hovered_) {
    const int s = socketAt(*target, current_.x, current_.y, plan_.offsetX, plan_.offsetY);
    // Turns the pressed socket into an output index, as in pressOnOutputSocket.
    const int outIndex = marks_.hoveredSocket - static_cast<int>(hovered_->inputs.size());
    // A target socket must be an input of another box, have no stream yet and accept the output;
    // otherwise target_ is still set, with socket -1.
    if (s >= 0 && s < static_cast<int>(target->inputs.size()) && target->inputs[s].streams.empty() &&
        hovered_->canConnect(outIndex, *target, s))
      socket = s;
  }
  setTarget(target, socket);
  view_.repaint();
}

void PlannerEditor::createStream(int* /*event*/) {
  if (editable(L"drawing a stream")) {
    const int outIndex = marks_.hoveredSocket - static_cast<int>(hovered_->inputs.size());
    history_.record([&] {
      plan_.connect(std::make_unique<Stream>(&plan_), hovered_, target_, outIndex, marks_.targetSocket);
      HandlerPin& sink = target_->inputs[marks_.targetSocket];
      // A sink of unknown type takes the output's type.
      if (sink.type == ObjectType::UNKNOWN) setPinType(hovered_->outputs[outIndex].type, sink);
    });
  }
  // Runs whether or not the stream was made, ending the drawing.
  cancelStream(nullptr);
}

void PlannerEditor::cancelStream(int* /*event*/) {
  setHovered(nullptr);
  setTarget(nullptr, -1);
  marks_.drawingStream = false;
  view_.repaint();
}

void PlannerEditor::editHandler(int* /*event*/) {
  if (editable(L"editing a handler")) view_.editHandler(*hovered_);
  view_.repaint();
}

void PlannerEditor::showSocketInfo(int* /*event*/) {
  const int inputs = hovered_->inputs.size();
  const int socket = marks_.hoveredSocket;
  const HandlerPin& pin = socket < inputs ? hovered_->inputs[socket] : hovered_->outputs[socket - inputs];
  // The info appears 10 pixels to the right of and below the pointer.
  view_.showInfo(summaryText(pin), pointer_.x + 10, pointer_.y + 10);
}

void PlannerEditor::showBoxInfo(int* /*event*/) {
  view_.showInfo(L"Handler: " + std::wstring(hovered_->handlerDescription().catalogueName), pointer_.x + 10,
                 pointer_.y + 10);
}

void PlannerEditor::enterIdle() {
  // A finished drag becomes one undoable move, with the positions the boxes ended at.
  if (!moving_.empty()) {
    for (PlanHistory::Move& move : moving_) {
      const ZarnHandler& handler = *plan_.handlers().at(move.handlerId);
      move.to = {handler.x, handler.y};
    }
    history_.recordMoves(std::move(moving_));
    moving_.clear();
  }
  // An area drag ends here by selecting what it covers.
  if (marks_.selectingArea) selectArea();
  marks_.hoveredSocket = -1;
  marks_.drawingStream = false;
  setTarget(nullptr, -1);
  resetHover();
}

void PlannerEditor::leaveIdle() { resetHover(); }
