#pragma once
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "view/NetworkPicking.h"
#include "view/NetworkViewMachine.h"
#include "view/NetworkViewTarget.h"

class HoverInfo;
class NetworkScene;
class NetworkViewCanvas;
class StateMachine;

// What a network view tells the main window, and the machine definition the
// main window shares among its views.
struct ViewWindowLinks {
  // Null: a definition shared by the views shown without a main window.
  const StateMachine* machine = nullptr;
  // Status bar field (0 "View/Editor", 1 the machine's state, 2 the
  // selection, 3 the focus distance) := text.
  std::function<void(int field, const std::wstring& text)> status;
  // Turns on the toolbar's radio tool of the command (the selection modes).
  std::function<void(int commandId)> checkTool;
};

// The window side of a network view's interaction: feeds the canvas's mouse,
// keyboard and timer events to its NetworkViewMachine and carries out what
// the machine asks on the canvas's scene. The timer ticks every
// NetworkViewMachine::kTickMs while the view is on screen and has something
// to wait for; it stops when the view rests.
class NetworkViewInteraction : public NetworkViewTarget {
 public:
  explicit NetworkViewInteraction(NetworkViewCanvas& canvas);
  ~NetworkViewInteraction() override;

  // Starts a new machine context on the links' definition.
  void linkWindow(ViewWindowLinks links);
  // The gizmo drag of the selection (null: none; every press selects). The
  // drag outlives the view or is reset first.
  void setPivotDrag(PivotDrag* drag) { drag_ = drag; }
  // The handler of a context-menu item (1060-1063); items without one are disabled.
  void onMenuCommand(int id, std::function<void()> handler) { menuHandlers_[id] = std::move(handler); }
  // The view's contents changed: redraw.
  void requestRefresh();
  // Draws the selection rectangle over a frame of width × height pixels.
  void drawOverlay(int width, int height) const;
  const NetworkViewMachine& machine() const { return *machine_; }
  // Shows the context menu at the window point and returns the chosen id
  // (wxID_NONE: none); by default a popup menu of the canvas.
  using MenuPopup = std::function<int(wxMenu& menu, wxPoint at)>;
  void setMenuPopup(MenuPopup popup) { popup_ = std::move(popup); }
  // The "Info" window of the hover information.
  const HoverInfo& hoverWindow() const { return *hover_; }

  int tool() const override;
  bool networkAttached() const override;
  PivotDrag* pivotDrag() const override { return drag_; }
  glm::vec2 viewport() const override;
  int heldButtons() const override;
  bool modifierDown(int key) const override;
  void setSelectionMode(int mode) override;
  bool cameraMoving() const override;
  void animateCamera() override;
  void zoom(float factor) override;
  void orbit(float pitch, float yaw) override;
  void cameraKey(int key, float ticks) override;
  void showRectangle(bool shown, glm::ivec2 corner1, glm::ivec2 corner2) override;
  void selectInRectangle(glm::ivec2 corner1, glm::ivec2 corner2) override;
  void showContextMenu(glm::ivec2 point) override;
  void showHoverInfo() override;
  void hideHoverInfo() override;
  void placeLabels() override;
  void repaint() override;

 private:
  void onMouse(wxMouseEvent& event);
  void onKey(wxKeyEvent& event);
  // Notes the modifier keys an input event knows of.
  void noteModifiers(const wxKeyboardState& state);
  void onTimer(wxTimerEvent& event);
  // Starts the timer if the view waits for something.
  void wake();
  // Tells the status bar the machine's state when it changed.
  void reportState();
  void status(int field, const std::wstring& text) const;
  NetworkScene* scene() const;
  PickView pickView() const;

  NetworkViewCanvas& canvas_;
  ViewWindowLinks links_;
  std::unique_ptr<NetworkViewMachine> machine_;
  PivotDrag* drag_ = nullptr;
  std::map<int, std::function<void()>> menuHandlers_;
  HoverInfo* hover_;  // a child window of the canvas
  wxTimer timer_;
  MenuPopup popup_;
  std::wstring reportedState_;
  bool ctrlDown_ = false;
  bool altDown_ = false;
  wxPoint pointer_;  // where the pointer last was in the window
  bool pointerInside_ = false;
};
