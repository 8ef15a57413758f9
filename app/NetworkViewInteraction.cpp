/*
 * Connects a network view canvas's wx events to a NetworkViewMachine and carries out what the
 * machine asks on the canvas's scene. The mouse and key handlers note the pointer and the
 * modifiers and translate each event into the machine's event codes. They then report the
 * machine's state name to the status bar and wake the timer. Each timer tick advances the machine;
 * the timer stops when the machine rests or the canvas leaves the screen. The NetworkViewTarget
 * overrides act for the machine: camera moves, rectangle selection, the context menu, hover info
 * and redraws, and most do nothing while there is no scene or shown network.
 */
#include "app/NetworkViewInteraction.h"

#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/HoverInfo.h"
#include "app/NetworkViewCanvas.h"
#include "app/NetworkViewMenu.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"
#include "view/CameraKeys.h"
#include "view/GLErrors.h"
#include "view/NetworkScene.h"
#include "view/ViewActivityText.h"

namespace {
// A steady clock never goes back when the wall clock is set; the machine gets this function as its
// clock.
long long monotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The definition for views without a main window.
const StateMachine& standaloneMachine() {
  // Built on first use and kept for the rest of the process; every view without a main window
  // shares it.
  static const std::unique_ptr<StateMachine> machine = NetworkViewMachine::build();
  return *machine;
}
}  // namespace

NetworkViewInteraction::NetworkViewInteraction(NetworkViewCanvas& canvas)
    : canvas_(canvas),
      hover_(new HoverInfo(&canvas)),
      timer_(&canvas),
      popup_([this](wxMenu& menu, wxPoint at) { return canvas_.GetPopupMenuSelectionFromUser(menu, at); }) {
  // A machine exists before any event arrives, because the handlers call machine_ without checking
  // it.
  linkWindow({});
  for (const wxEventTypeTag<wxMouseEvent>& type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MOUSEWHEEL, wxEVT_LEFT_UP, wxEVT_RIGHT_UP,
        wxEVT_MOTION, wxEVT_LEAVE_WINDOW})
    canvas_.Bind(type, &NetworkViewInteraction::onMouse, this);
  canvas_.Bind(wxEVT_KEY_DOWN, &NetworkViewInteraction::onKey, this);
  canvas_.Bind(wxEVT_KEY_UP, &NetworkViewInteraction::onKey, this);
  canvas_.Bind(wxEVT_TIMER, &NetworkViewInteraction::onTimer, this, timer_.GetId());
}

NetworkViewInteraction::~NetworkViewInteraction() { timer_.Stop(); }

void NetworkViewInteraction::linkWindow(ViewWindowLinks links) {
  links_ = std::move(links);
  // The old machine, which holds this object as its target, is destroyed before its replacement is
  // built.
  machine_.reset();
  machine_ = std::make_unique<NetworkViewMachine>(links_.machine ? *links_.machine : standaloneMachine(),
                                                  *this, monotonicMs);
}

void NetworkViewInteraction::onMouse(wxMouseEvent& event) {
  // Skip lets the event go on to the canvas's other handling.
  event.Skip();
  const wxEventType type = event.GetEventType();
  const int x = event.GetX(), y = event.GetY();
  // A leave clears pointerInside_ and stops here, so the hover info shows nothing until the
  // pointer comes back.
  pointerInside_ = type != wxEVT_LEAVE_WINDOW;
  if (!pointerInside_) return;
  pointer_ = {x, y};
  noteModifiers(event);
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN ||
      type == wxEVT_MOUSEWHEEL) {
    // Presses and the wheel take the keyboard focus, so that later keys reach onKey.
    canvas_.SetFocus();
    status(0, L"View/Editor");
  }
  if (type == wxEVT_MOUSEWHEEL) {
    machine_->wheel(x, y, event.GetWheelRotation());
  } else {
    // A motion's button state says whether the gesture's button is still held.
    const int held = type != wxEVT_MOTION ? NetworkViewMachine::kUnknownButtons
                                          : (event.LeftIsDown() ? NetworkViewMachine::kLeftButton : 0) |
                                                (event.RightIsDown() ? NetworkViewMachine::kRightButton : 0);
    // Leave and wheel are handled above, so only motion reaches the last branch. Other events send
    // kUnknownButtons instead of a button state.
    machine_->mouse(type == wxEVT_LEFT_DOWN     ? EVENT_LEFT_DOWN
                    : type == wxEVT_LEFT_DCLICK ? EVENT_LEFT_DOUBLE_CLICK
                    : type == wxEVT_RIGHT_DOWN  ? EVENT_RIGHT_DOWN
                    : type == wxEVT_LEFT_UP     ? EVENT_LEFT_UP
                    : type == wxEVT_RIGHT_UP    ? EVENT_RIGHT_UP
                                                : EVENT_MOTION,
                    x, y, held, unsigned(event.GetTimestamp()));
  }
  reportState();
  wake();
}

void NetworkViewInteraction::noteModifiers(const wxKeyboardState& state) {
  ctrlDown_ = state.ControlDown();
  altDown_ = state.AltDown();
}

void NetworkViewInteraction::onKey(wxKeyEvent& event) {
  noteModifiers(event);
  // The state a modifier's own event carries may not count it yet.
  const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
  if (event.GetKeyCode() == WXK_CONTROL) ctrlDown_ = down;
  if (event.GetKeyCode() == WXK_ALT) altDown_ = down;
  if (down)
    machine_->keyDown(event.GetKeyCode());
  else
    machine_->keyUp(event.GetKeyCode());
  wake();
}

void NetworkViewInteraction::onTimer(wxTimerEvent&) {
  // Off screen the timer stops without a tick; wake() and requestRefresh() only restart it once
  // the canvas is shown again.
  if (!canvas_.IsShownOnScreen()) {
    timer_.Stop();
    return;
  }
  machine_->tick();
  reportState();
  // A resting machine needs no ticks, and the next input wakes the timer.
  if (machine_->resting()) timer_.Stop();
}

void NetworkViewInteraction::wake() {
  if (!timer_.IsRunning() && canvas_.IsShownOnScreen()) timer_.Start(int(NetworkViewMachine::kTickMs));
}

void NetworkViewInteraction::requestRefresh() {
  // A hidden canvas gets no ticks, so it is refreshed directly instead of through the machine.
  if (!canvas_.IsShownOnScreen()) {
    canvas_.Refresh(false);
    return;
  }
  machine_->requestRefresh();
  wake();
}

void NetworkViewInteraction::reportState() {
  const std::wstring& name = machine_->stateName();
  // Only a change of state reaches the status bar.
  if (name == reportedState_) return;
  reportedState_ = name;
  status(1, viewActivityText(name));
}

void NetworkViewInteraction::status(int field, const std::wstring& text) const {
  if (links_.status) links_.status(field, text);
}

NetworkScene* NetworkViewInteraction::scene() const { return canvas_.scene(); }

PickView NetworkViewInteraction::pickView() const {
  // Dereferences scene(); the callers have already checked that a network is attached.
  const NetworkViewState& state = scene()->state;
  const glm::vec2 size = viewport();
  return {state.viewProjection(size.x, size.y), size, state.settings.nodeSizeFactor,
          state.settings.edgeWidthFactor};
}

int NetworkViewInteraction::tool() const { return scene() ? scene()->state.tool : CMD_SELECT; }

bool NetworkViewInteraction::networkAttached() const { return scene() && scene()->shown(); }

glm::vec2 NetworkViewInteraction::viewport() const {
  const wxSize size = canvas_.GetClientSize();
  // Each side is at least 1 pixel, so divisions by the viewport size stay defined when the window
  // shrinks to 0×0.
  return {float(std::max(size.x, 1)), float(std::max(size.y, 1))};
}

int NetworkViewInteraction::heldButtons() const {
  // Reads the mouse device's state now, not the state an event carried.
  const wxMouseState state = wxGetMouseState();
  return (state.LeftIsDown() ? NetworkViewMachine::kLeftButton : 0) |
         (state.RightIsDown() ? NetworkViewMachine::kRightButton : 0);
}

bool NetworkViewInteraction::modifierDown(int key) const {
  // Every key other than kControlKey answers with Alt.
  return key == NetworkViewMachine::kControlKey ? ctrlDown_ : altDown_;
}

void NetworkViewInteraction::setSelectionMode(int mode) {
  if (!scene()) return;
  scene()->state.selectionMode = mode;
  if (links_.checkTool) links_.checkTool(mode);
}

bool NetworkViewInteraction::cameraMoving() const { return scene() && scene()->state.camera.moving(); }

void NetworkViewInteraction::animateCamera() {
  if (scene()) scene()->state.camera.easeTowardsDestination();
}

void NetworkViewInteraction::zoom(float factor) {
  if (!scene()) return;
  scene()->state.camera.zoomBy(factor);
  status(3, toWide(scene()->state.camera.focusDistanceText()));
  wake();
}

void NetworkViewInteraction::orbit(float pitch, float yaw) {
  if (scene()) scene()->state.orbit(yaw, pitch);
}

void NetworkViewInteraction::cameraKey(int key, float ticks) {
  if (!scene()) return;
  const NetworkViewState& state = scene()->state;
  // The pivot is offered to the key move only while it is visible.
  moveCameraByKey(scene()->state.camera, key, ticks,
                  state.pivotVisible ? std::optional<glm::vec3>(state.pivot) : std::nullopt);
}

// The arguments are not needed: a repaint calls drawOverlay, which reads the corners from the
// machine.
void NetworkViewInteraction::showRectangle(bool, glm::ivec2, glm::ivec2) { canvas_.Refresh(false); }

void NetworkViewInteraction::selectInRectangle(glm::ivec2 corner1, glm::ivec2 corner2) {
  NetworkPicking* picking = canvas_.picking();
  if (!networkAttached() || !picking || !canvas_.makeCurrent()) return;
  NetworkViewState& state = scene()->state;
  NetworkObject& shown = *scene()->shown();
  // Nodes take part only when node selection is on and nodes are shown, and edges likewise.
  shown.selectInRectangle(*picking, pickView(), state.selectNodes && state.settings.nodesVisible,
                          state.selectEdges && state.settings.edgesVisible,
                          SelectionMode(state.selectionMode), PickArea{corner1, corner2});
  // The pick pass ran GL commands: its errors are reported and the commands flushed.
  reportGLError();
  glFlush();
  status(2, shown.statusText());
  canvas_.selectionChanged();
}

void NetworkViewInteraction::showContextMenu(glm::ivec2 point) {
  // With no scene the facts keep their defaults, so every rule sees an empty view.
  ViewMenuFacts facts;
  if (NetworkScene* shownScene = scene()) {
    const NetworkViewState& state = shownScene->state;
    facts.planesVisible = state.settings.planesVisible;
    facts.planes = state.planes.size();
    if (NetworkObject* shown = shownScene->shown()) {
      facts.networkAttached = true;
      facts.nodesSelected = shown->nodes().selection().selectedCount() > 0;
      facts.linesSelected =
          shown->edges().selection().selectedCount() > 0 || shown->arcs().selection().selectedCount() > 0;
    }
  }
  const std::unique_ptr<wxMenu> menu =
      buildNetworkViewMenu(facts, [this](int id) { return menuHandlers_.count(id) > 0; });
  // The machine is back in Idle: its ticks and input go on while the menu
  // and the dialogs of its items run their event loops.
  const int chosen = popup_(*menu, wxPoint(point.x, point.y));
  const auto handler = menuHandlers_.find(chosen);
  // The two own items run without a handler. Other ids need a handler and an enabled item, so
  // wxID_NONE does nothing.
  if (chosen == MENU_FIND_VERTEX)
    canvas_.findVertexDialog();
  else if (chosen == MENU_EXPORT_PNG)
    canvas_.exportPngDialog();
  else if (handler != menuHandlers_.end() && menu->IsEnabled(chosen))
    handler->second();
  wake();
}

void NetworkViewInteraction::showHoverInfo() {
  NetworkPicking* picking = canvas_.picking();
  if (!pointerInside_ || !networkAttached() || !picking || !canvas_.makeCurrent()) return;
  // A one-pixel area at the pointer.
  const PickArea at{{pointer_.x, pointer_.y}, {pointer_.x, pointer_.y}};
  const std::wstring text = scene()->shown()->hoverText(*picking, pickView(), at);
  // The window sits 10 pixels right of and below the pointer on screen; empty text shows nothing.
  if (!text.empty()) hover_->showAt(text, canvas_.ClientToScreen(pointer_) + wxPoint(10, 10));
}

void NetworkViewInteraction::hideHoverInfo() {
  if (hover_->IsShown()) hover_->Hide();
}

void NetworkViewInteraction::placeLabels() { canvas_.Refresh(false); }

void NetworkViewInteraction::repaint() { canvas_.Refresh(false); }

void NetworkViewInteraction::drawOverlay(int width, int height) const {
  if (!machine_->selecting()) return;
  // A line loop in normalised device coordinates, in a colour that pulses with the ticks.
  const float t = float(machine_->pulseCount()) / 10.0f;
  auto device = [&](glm::ivec2 p) {
    // Pixels to device coordinates, with y flipped because window y grows downwards. Example:
    // width 800, x = 200 gives -0.5; y = 0 gives +1.
    return glm::vec2(2.0f * float(p.x) / float(width) - 1.0f, 1.0f - 2.0f * float(p.y) / float(height));
  };
  const glm::vec2 a = device(machine_->corner1()), b = device(machine_->corner2());
  // No shader and identity matrices, so the vertices are taken as device coordinates. Depth
  // testing is off so no geometry hides the loop, and it is turned back on afterwards.
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor4f(0.5f + 0.5f * std::sin(t), 0.7f - 0.3f * std::sin(t), 0.0f, 1.0f);
  glBegin(GL_LINE_LOOP);
  glVertex2f(a.x, a.y);
  glVertex2f(a.x, b.y);
  glVertex2f(b.x, b.y);
  glVertex2f(b.x, a.y);
  glEnd();
  glEnable(GL_DEPTH_TEST);
}
