#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plan/PlanHistory.h"
#include "plan/PlannerMarks.h"
#include "plan/StateMachine.h"
#include "plan/TextMeasure.h"
#include "plan/TransitionContext.h"

class AnalysisPlan;
class PlannerView;
class Stream;
class ZarnHandler;

// The editor of one analysis plan: mouse, keyboard and timer input become
// events of the shared editor machine, whose hooks move boxes, draw, select
// and delete streams, select and delete handlers, scroll the workspace and
// show hover information. Positions are window coordinates; a handler at
// (x, y) is drawn at (x + plan.offsetX, y + plan.offsetY).
//
// Edits that change the plan's handlers or streams (drawing a stream,
// deleting, editing a definition) are refused while the plan runs or is
// paused, and the view is told why. Hover information appears once when the
// pointer has rested for kHoverDelayMs of the clock over a box or socket.
class PlannerEditor : public TransitionContext {
 public:
  static constexpr int kDeleteKey = 127;
  static constexpr int kEscapeKey = 27;
  static constexpr long long kHoverDelayMs = 1000;
  // Milliseconds of a monotonic clock.
  using Clock = std::function<long long()>;

  // The editor machine definition, shared by the editors of every plan:
  // Idle (Waiting, Stop Waiting, Hover, HoverOnBox, HoverOnSocket,
  // HoverOnBoxOnly), Left Down (OnBox, OnStream, OnBoxOnly, DrawStream,
  // BoxMoving, Finished, WillWorkspaceMov, WorkspaceMov), Right Down,
  // LeftDoubleClicked.
  static std::unique_ptr<StateMachine> buildMachine();

  // Starts the editor in Idle. The plan, machine, measure and view outlive it.
  PlannerEditor(AnalysisPlan& plan, const StateMachine& machine, const TextMeasure& measure, PlannerView& view,
                Clock clock);

  // A mouse event with its window position (EVENT_LEFT_DOWN, EVENT_LEFT_UP,
  // EVENT_LEFT_DOUBLE_CLICK, EVENT_RIGHT_DOWN, EVENT_RIGHT_UP, EVENT_MOTION),
  // processed at once. A left press with shift on the workspace drags out an
  // area whose boxes become the selection; dragging a selected box moves
  // every selected box.
  void mouse(int event, int x, int y, bool shift = false);
  // The wheel scrolls the workspace vertically by a quarter of the rotation.
  void wheel(int x, int y, int rotation);
  // Keys are queued and processed with the next tick; Escape also queues EVENT_ESCAPE.
  void keyDown(int key);
  void keyUp(int key);
  // A timer tick: with the pointer over the panel, EVENT_TICK and EVENT_KEY_HELD
  // for every held key; otherwise EVENT_TICK_OUTSIDE (forgets the keys).
  void tick(bool pointerInside);
  // Whether ticks have anything to do while the pointer is outside.
  bool needsTicksOutside() const { return hasQueuedEvents() || !pressedKeys_.empty(); }

  // The handler or stream leaves the plan: forget every mark of it.
  void forget(const ZarnHandler* handler);
  void forget(const Stream* stream);
  // The plan's handlers and streams were replaced.
  void forgetAll();

  // Makes the handler the only one selected.
  void select(ZarnHandler& handler);
  // Deletes the selected handlers and streams, as one edit to undo.
  void deleteSelected();
  // The plan text of the selected handlers and the streams among them; empty
  // when none is selected.
  std::string copySelection() const;
  // Adds the handlers of a copied text, kPasteShift further right and down,
  // as one edit to undo, and selects them; a failure reaches the view's status.
  void paste(const std::string& text);
  static constexpr int kPasteShift = 20;

  // Takes back the plan's last edit, or does again the last one taken back;
  // refused while the plan runs or is paused.
  void undo();
  void redo();
  // Edits made outside the editor (new and edited handlers) are recorded here too.
  PlanHistory& history() { return history_; }

  const PlannerMarks& marks() const { return marks_; }
  // The name of the current state.
  const std::wstring& stateName() const;

  // Hooks of the editor machine.
  bool pointerOnBox(int* event) override;
  bool pointerOnStream(int* event) override;
  bool pressOnSocket(int* event) override;
  bool pressOnOutputSocket(int* event) override;
  bool hasStreamTarget(int* event) override;
  bool hoverExpired(int* event) override;
  bool hoverDue(int* event) override;
  void beginBoxMove(int* event) override;
  void moveBox(int* event) override;
  void selectBox(int* event) override;
  void selectStream(int* event) override;
  void deselectAll(int* event) override;
  void moveWorkspace(int* event) override;
  void beginWorkspaceMove(int* event) override;
  void deleteSelection(int* event) override;
  void notePress(int* event) override;
  void noteCursor(int* event) override;
  void forgetKeys(int* event) override;
  void trackStream(int* event) override;
  void createStream(int* event) override;
  void cancelStream(int* event) override;
  void editHandler(int* event) override;
  void showSocketInfo(int* event) override;
  void showBoxInfo(int* event) override;
  void enterIdle() override;
  void leaveIdle() override;

 private:
  // Lays out every box not laid out yet, for the hit tests.
  void layoutBoxes();
  // True while the plan is idle; otherwise tells the view that the edit waits.
  bool editable(const std::wstring& edit);
  void setHovered(ZarnHandler* handler);
  void setTarget(ZarnHandler* handler, int socket);
  void deselectHandlers();
  void resetHover();
  // Selects the boxes the dragged area covers.
  void selectArea();
  void stepHistory(bool (PlanHistory::*step)(), const std::wstring& edit);

  AnalysisPlan& plan_;
  const StateMachine& machine_;
  const TextMeasure& measure_;
  PlannerView& view_;
  Clock clock_;
  PlannerMarks marks_;
  ZarnHandler* hovered_ = nullptr;  // marks_.hoveredHandler, editable
  ZarnHandler* target_ = nullptr;   // marks_.targetHandler, editable
  Stream* hoveredStream_ = nullptr;
  PlannerPoint pointer_;  // where the pointer last was
  PlannerPoint press_;
  PlannerPoint current_;
  PlannerPoint offsetOrigin_;
  long long restingSince_ = 0;  // when the pointer last moved
  bool hoverSpent_ = false;     // the hover of this rest has been looked at
  std::set<int> pressedKeys_;
  // A key pressed and released between two ticks still counts as held once:
  // under load the timer can be later than a short key press.
  std::set<int> heldOnce_;  // pressed keys a tick has seen
  std::set<int> tapped_;    // released before any tick saw them
  std::vector<PlanHistory::Move> moving_;  // the boxes being dragged, from where
  bool shiftPress_ = false;                // shift was held at the last left press
  PlanHistory history_;
};
