/*
 * Drives the network view's input state machine through a recording fake target and checks which
 * view calls each input sequence produces and which state it ends in. The fixture owns the built
 * machine definition, the fake and a clock that the tests advance by hand, so every delay is
 * tested in elapsed milliseconds rather than in tick counts. Table-driven tests replay mouse, key,
 * wheel and tick inputs row by row on one fixture, so each row must end back in Ready to Render
 * for the next row to start clean. A final property test feeds random input, with lost and stale
 * records, and requires the machine to come to rest.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "plan/StateEvent.h"
#include "view/ElementSelection.h"
#include "view/NetworkViewMachine.h"
#include "view/NetworkViewState.h"
#include "view/NetworkViewTarget.h"

namespace {

// Formats a window point as "x,y", the form used by every recorded select, menu and drag line.
std::string point(glm::ivec2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Records what the machine asks of the view, one line per call; repaints are
// counted apart.
class RecordingTarget : public NetworkViewTarget, public PivotDrag {
 public:
  int tool() const override { return tool_; }
  bool networkAttached() const override { return attached; }
  // Offers itself as the gizmo drag only while withDrag is set; returning null is how a test makes
  // every left press a selection.
  PivotDrag* pivotDrag() const override { return withDrag ? const_cast<RecordingTarget*>(this) : nullptr; }
  glm::vec2 viewport() const override { return {400, 300}; }
  int heldButtons() const override { return held; }
  bool modifierDown(int key) const override { return modifiers.count(key) > 0; }
  void setSelectionMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
  // Reports the camera as moving while easing steps remain, and each animateCamera uses one up, so
  // easingSteps = 3 yields exactly three "ease" lines.
  bool cameraMoving() const override { return easingSteps > 0; }
  void animateCamera() override {
    --easingSteps;
    calls.push_back("ease");
  }
  // Keeps only the direction: a factor above 1 is written as zoom out, and anything else,
  // including exactly 1, as zoom in.
  void zoom(float factor) override { calls.push_back(factor > 1.0f ? "zoom out" : "zoom in"); }
  // Scales both angles by 200 and truncates, so expected orbits are whole numbers; the tests'
  // values fit pitch = Δy/200 and yaw = −Δx/200, e.g. a move from 10,20 to 14,23 records orbit
  // 3,-4.
  void orbit(float pitch, float yaw) override {
    calls.push_back("orbit " + std::to_string(int(pitch * 200)) + "," + std::to_string(int(yaw * 200)));
  }
  // Rounds the tick count to the nearest whole number, so one nominal tick prints x1 and an
  // interval of no time prints x0.
  void cameraKey(int key, float ticks) override {
    calls.push_back("key " + std::to_string(key) + " x" + std::to_string(int(ticks + 0.5f)));
  }
  // Only hiding is recorded and the corners are ignored, so the expected lines don't depend on how
  // often the rectangle follows the mouse.
  void showRectangle(bool shown, glm::ivec2 a, glm::ivec2 b) override {
    if (!shown) calls.push_back("rectangle hidden");
    (void)a, (void)b;
  }
  void selectInRectangle(glm::ivec2 a, glm::ivec2 b) override {
    calls.push_back("select " + point(a) + " " + point(b));
  }
  // Calls menuLoop before returning, so a test can feed input to the view while the menu is still
  // open, as a modal menu loop would.
  void showContextMenu(glm::ivec2 at) override {
    calls.push_back("menu " + point(at));
    if (menuLoop) menuLoop();
  }
  void showHoverInfo() override { calls.push_back("hover"); }
  // Hides are counted, not recorded, so call lists stay the same however often the machine hides
  // the hover.
  void hideHoverInfo() override { ++hides; }
  void placeLabels() override { calls.push_back("labels"); }
  void repaint() override { ++repaints; }

  // Each grab succeeds only when handle names its kind, so the drag state the machine enters shows
  // which grab accepted the press.
  bool grabAxisMove(glm::vec2, glm::vec2) override { return handle == "axis"; }
  bool grabPlanarMove(glm::vec2, glm::vec2) override { return handle == "planar"; }
  bool grabScale(glm::vec2, glm::vec2) override { return handle == "scale"; }
  bool grabRotation(glm::vec2, glm::vec2) override { return handle == "rotation"; }
  bool grabPlanarRotation(glm::vec2, glm::vec2) override { return handle == "planar rotation"; }
  // Records only the pointer position, truncated to whole pixels.
  void dragTo(glm::vec2 p, glm::vec2) override { calls.push_back("drag " + point(glm::ivec2(p))); }
  void finishDrag() override { calls.push_back("finish drag"); }
  void cancelDrag() override { calls.push_back("cancel drag"); }

  int tool_ = CMD_SELECT;
  int held = NetworkViewMachine::kUnknownButtons;  // the buttons the window system holds now
  std::function<void()> menuLoop;                  // what happens while a menu is open
  bool attached = true;
  bool withDrag = true;
  std::string handle;  // the gizmo handle a press grabs
  std::set<int> modifiers;
  int easingSteps = 0;
  std::vector<std::string> calls;
  int repaints = 0;
  int hides = 0;
};

// Members are initialised in declaration order, and view is declared last because it is built from
// the machine, the target and the clock.
class NetworkViewMachineTest : public ::testing::Test {
 protected:
  // Ticks of the nominal rate until the clock has advanced by ms.
  void rest(long long ms) {
    // Runs ceil(ms / kTickMs) ticks, so the clock can overshoot ms by less than one tick.
    for (long long t = 0; t < ms; t += NetworkViewMachine::kTickMs) {
      now += NetworkViewMachine::kTickMs;
      view.tick();
    }
  }
  // Returns and clears the recorded calls, so each expectation sees only what happened since the
  // previous one.
  std::vector<std::string> takeCalls() { return std::exchange(target.calls, {}); }
  const std::string state() const {
    // Narrows each wide character on its own, which is enough for the ASCII state names compared
    // here.
    const std::wstring& name = view.stateName();
    return std::string(name.begin(), name.end());
  }

  // Whether the view is in one of Idle's states.
  bool idle() const {
    // Any of these counts as Idle, because how far the wait has run after a gesture ends varies
    // with tick timing.
    const std::set<std::string> states = {"Waiting", "Stop Waiting", "Begin Refresh", "Ready to Render"};
    return states.count(state()) > 0;
  }

  std::unique_ptr<StateMachine> machine = NetworkViewMachine::build();
  RecordingTarget target;
  // The clock starts at 1000, not zero; the view reads it through the lambda, so tests move time
  // by changing now.
  long long now = 1000;
  NetworkViewMachine view{*machine, target, [this] { return now; }};
};

using Calls = std::vector<std::string>;

// Every state the tests expect must be findable by name in the built definition, and a fresh view
// starts in Ready to Render.
TEST_F(NetworkViewMachineTest, TheDefinitionHasEveryStateAndStartsReadyToRender) {
  for (const wchar_t* name :
       {L"Start",    L"Idle",           L"Left down",     L"Right down",      L"Idle.Start",
        L"Waiting",  L"Stop Waiting",   L"Begin Refresh", L"Ready to Render", L"Left down.Start",
        L"Moving",   L"PlanarMoving",   L"Scaling",       L"SelectingInit",   L"Selecting",
        L"Rotating", L"PlanarRotating", L"TOOL_MOVE",     L"TOOL_SCALE",      L"TOOL_ROTATE",
        L"Finished"})
    EXPECT_NE(machine->find(name), nullptr) << std::string(name, name + wcslen(name));
  EXPECT_EQ(state(), "Ready to Render");
}

// Events go straight to postEvent as integer vectors: the type, then its arguments, such as a
// point and the wheel's delta. In the Escape row only the hide is recorded, and in the
// wheel-and-key row neither a zoom nor a key move shows up.
TEST_F(NetworkViewMachineTest, LeftGesturesSelectOrAreCancelled) {
  struct Row {
    const char* name;
    std::vector<std::vector<int>> events;
    Calls calls;
  } rows[] = {
      {"a click selects under its point",
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_LEFT_UP, 5, 6}},
       {"rectangle hidden", "select 5,6 5,6"}},
      {"a drag selects its rectangle",
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_MOTION, 40, 50}, {EVENT_MOTION, 60, 70}, {EVENT_LEFT_UP, 60, 70}},
       {"rectangle hidden", "select 5,6 60,70"}},
      {"Escape drops the rectangle",
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_MOTION, 40, 50}, {EVENT_ESCAPE}, {EVENT_LEFT_UP, 40, 50}},
       {"rectangle hidden"}},
      {"wheel and held keys wait during a drag",
       {{EVENT_LEFT_DOWN, 5, 6},
        {EVENT_WHEEL, 5, 6, 120},
        {EVENT_KEY_HELD, 'A'},
        {EVENT_REDRAW},
        {EVENT_LEFT_UP, 5, 6}},
       {"rectangle hidden", "select 5,6 5,6"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows run back to back on one view, so each must leave the machine in Ready to Render.
    for (const std::vector<int>& event : row.events) machine->postEvent(view, event);
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
  }
}

// With no network attached, the press produces nothing, not even a hidden rectangle, and the
// release is dropped too.
TEST_F(NetworkViewMachineTest, WithoutANetworkALeftPressIsDropped) {
  target.attached = false;
  view.mouse(EVENT_LEFT_DOWN, 5, 6);
  view.mouse(EVENT_LEFT_UP, 5, 6);
  EXPECT_EQ(takeCalls(), Calls{});
  EXPECT_EQ(state(), "Ready to Render");
}

TEST_F(NetworkViewMachineTest, ARightClickOpensTheMenuAndARightDragOrbits) {
  view.mouse(EVENT_RIGHT_DOWN, 10, 20);
  view.mouse(EVENT_RIGHT_UP, 10, 20);
  EXPECT_EQ(takeCalls(), Calls{"menu 10,20"});

  view.mouse(EVENT_RIGHT_DOWN, 10, 20);
  // The move from 10,20 to 14,23 is Δ(4, 3), recorded as orbit 3,-4; the next one, Δ(-2, 0), gives
  // orbit 0,2.
  view.mouse(EVENT_MOTION, 14, 23);
  view.mouse(EVENT_MOTION, 12, 23);
  const int repaints = target.repaints;
  // The tick after the motions must repaint exactly once.
  view.tick();
  EXPECT_EQ(target.repaints, repaints + 1) << "an orbit repaints at the tick";
  view.mouse(EVENT_RIGHT_UP, 12, 23);
  EXPECT_EQ(takeCalls(), (Calls{"orbit 3,-4", "orbit 0,2"})) << "no menu after an orbit";
}

// Mode values are compared exactly as the machine sends them. A key pressed during a drag counts
// only once its keyDown is followed by a tick.
TEST_F(NetworkViewMachineTest, TheModifierKeysChooseTheSelectionMode) {
  struct Row {
    std::set<int> atPress;
    std::set<int> duringDrag;  // pressed after the drag began
    Calls calls;
  } rows[] = {
      {{}, {}, {"rectangle hidden", "select 1,1 9,9"}},
      {{NetworkViewMachine::kControlKey}, {}, {"mode 1023", "rectangle hidden", "select 1,1 9,9"}},
      {{NetworkViewMachine::kAltKey}, {}, {"mode 1024", "rectangle hidden", "select 1,1 9,9"}},
      {{NetworkViewMachine::kControlKey, NetworkViewMachine::kAltKey},
       {},
       {"mode 1025", "rectangle hidden", "select 1,1 9,9"}},
      {{}, {NetworkViewMachine::kControlKey}, {"mode 1023", "rectangle hidden", "select 1,1 9,9"}},
      {{NetworkViewMachine::kControlKey},
       {NetworkViewMachine::kControlKey, NetworkViewMachine::kAltKey},
       {"mode 1023", "mode 1025", "rectangle hidden", "select 1,1 9,9"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.calls.front());
    target.modifiers = row.atPress;
    view.mouse(EVENT_LEFT_DOWN, 1, 1);
    view.mouse(EVENT_MOTION, 9, 9);
    for (int key : row.duringDrag) {
      // Both the fake's held set and the key event change, so every source the machine reads
      // agrees.
      target.modifiers.insert(key);
      view.keyDown(key);
    }
    view.tick();  // the key records are taken at the tick
    view.mouse(EVENT_LEFT_UP, 9, 9);
    EXPECT_EQ(takeCalls(), row.calls);
    // Releasing the keys and ticking again leaves no key record for the next row.
    for (int key : target.modifiers) view.keyUp(key);
    target.modifiers.clear();
    view.tick();
  }
}

// A gizmo drag starts only when the current tool's grab accepts the handle, so a scale tool over
// an axis handle, or the select tool, falls back to a rectangle selection. Escape cancels the
// drag, and the release finishes it at the last motion point.
TEST_F(NetworkViewMachineTest, APressOnAHandleDragsWithTheToolOtherwiseSelects) {
  struct Row {
    int tool;
    const char* handle;
    std::vector<int> escapeOrRelease;
    const char* dragState;
    Calls calls;
  } rows[] = {
      {CMD_MOVE, "axis", {EVENT_LEFT_UP, 9, 9}, "Moving", {"drag 9,9", "finish drag"}},
      {CMD_MOVE, "planar", {EVENT_LEFT_UP, 9, 9}, "PlanarMoving", {"drag 9,9", "finish drag"}},
      {CMD_MOVE, "axis", {EVENT_ESCAPE}, "Moving", {"drag 9,9", "cancel drag"}},
      {CMD_SCALE, "scale", {EVENT_LEFT_UP, 9, 9}, "Scaling", {"drag 9,9", "finish drag"}},
      {CMD_ROTATE, "rotation", {EVENT_LEFT_UP, 9, 9}, "Rotating", {"drag 9,9", "finish drag"}},
      {CMD_ROTATE, "planar rotation", {EVENT_ESCAPE}, "PlanarRotating", {"drag 9,9", "cancel drag"}},
      {CMD_SCALE, "axis", {EVENT_LEFT_UP, 9, 9}, "Selecting", {"rectangle hidden", "select 1,1 9,9"}},
      {CMD_SELECT, "axis", {EVENT_LEFT_UP, 9, 9}, "Selecting", {"rectangle hidden", "select 1,1 9,9"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.handle) + " " + std::to_string(row.tool));
    target.tool_ = row.tool;
    target.handle = row.handle;
    view.mouse(EVENT_LEFT_DOWN, 1, 1);
    view.mouse(EVENT_MOTION, 9, 9);
    // The state is checked after the first motion, once the drag or the selection has begun.
    EXPECT_EQ(state(), row.dragState);
    machine->postEvent(view, row.escapeOrRelease);
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
  }
}

// With no gizmo drag offered, the press goes straight to Selecting, even for the move tool on an
// axis handle.
TEST_F(NetworkViewMachineTest, WithoutAGizmoDragEveryPressSelects) {
  target.withDrag = false;
  target.tool_ = CMD_MOVE;
  target.handle = "axis";
  view.mouse(EVENT_LEFT_DOWN, 1, 1);
  EXPECT_EQ(state(), "Selecting");
  view.mouse(EVENT_LEFT_UP, 1, 1);
  EXPECT_EQ(takeCalls(), (Calls{"rectangle hidden", "select 1,1 1,1"}));
}

TEST_F(NetworkViewMachineTest, IdleTimePlacesLabelsShowsTheHoverAndThenRests) {
  rest(NetworkViewMachine::kLabelDelayMs);
  EXPECT_EQ(takeCalls(), Calls{"labels"});
  // This totals one tick short of kHoverDelayMs, so the hover must not show yet.
  rest(NetworkViewMachine::kHoverDelayMs - NetworkViewMachine::kLabelDelayMs - NetworkViewMachine::kTickMs);
  EXPECT_EQ(takeCalls(), Calls{}) << "not yet";
  rest(NetworkViewMachine::kTickMs);
  EXPECT_EQ(takeCalls(), Calls{"hover"});
  EXPECT_FALSE(view.resting());
  // After kStopCountingMs more, the view reaches Stop Waiting and reports resting, without
  // repeating the labels or the hover.
  rest(NetworkViewMachine::kStopCountingMs);
  EXPECT_EQ(state(), "Stop Waiting");
  EXPECT_TRUE(view.resting());
  EXPECT_EQ(takeCalls(), Calls{}) << "hover and labels once per rest";

  const int hides = target.hides;
  // A motion hides the hover and returns the view to Ready to Render, so a full hover delay shows
  // the labels and the hover again.
  view.mouse(EVENT_MOTION, 3, 3);
  EXPECT_GT(target.hides, hides) << "motion hides the hover and restarts the wait";
  EXPECT_EQ(state(), "Ready to Render");
  rest(NetworkViewMachine::kHoverDelayMs);
  EXPECT_EQ(takeCalls(), (Calls{"labels", "hover"}));
}

TEST_F(NetworkViewMachineTest, TheWaitIsTimeNotTicks) {
  // A slow timer: ticks 250 ms apart still show the hover after the delay.
  for (int t = 0; t < 4; ++t) {
    // Four ticks 250 ms apart cover 1000 ms, which is enough for both the labels and the hover.
    now += 250;
    view.tick();
  }
  EXPECT_EQ(takeCalls(), (Calls{"labels", "hover"}));
  // A fast one: a hundred ticks in 100 ms are not the hover's delay.
  view.mouse(EVENT_MOTION, 3, 3);
  // The motion just before restarts the wait, so these hundred ticks cover only 100 ms of it.
  for (int t = 0; t < 100; ++t) {
    now += 1;
    view.tick();
  }
  EXPECT_EQ(takeCalls(), Calls{});
}

// A press is only queued. At each tick every held key moves the camera by the elapsed time in
// nominal ticks, in ascending key-code order, and a repeated keyDown for a held key adds nothing.
TEST_F(NetworkViewMachineTest, KeysWaitForTheTickAndAreHeldByElapsedTime) {
  view.keyDown('A');
  view.keyDown('A');  // auto-repeat
  view.keyDown('W');
  EXPECT_EQ(takeCalls(), Calls{}) << "nothing runs inside the key handler";
  EXPECT_TRUE(view.hasQueuedEvents());
  now += NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x1", "key 87 x1"})) << "ascending key codes";
  // Three nominal ticks late gives x3.
  now += 3 * NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x3", "key 87 x3"})) << "a late tick moves by the time elapsed";
  // A 1000 ms gap is capped at x5 instead of being counted in full.
  now += 1000;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x5", "key 87 x5"})) << "a stall is not made up";
  // Releasing A stops it, and a release of B, which was never pressed, is ignored, so only W
  // moves.
  view.keyUp('A');
  view.keyUp('B');  // never pressed
  now += NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), Calls{"key 87 x1"});
}

// Escape during a gizmo drag does not act at once: the state stays Moving until the tick, which
// first cancels the drag and then applies Escape as a held key. No clock time has passed, so that
// key moves x0.
TEST_F(NetworkViewMachineTest, EscapeIsQueuedBeforeItsKeyAndBothWaitForTheTick) {
  target.tool_ = CMD_MOVE;
  target.handle = "axis";
  view.mouse(EVENT_LEFT_DOWN, 1, 1);
  view.keyDown(NetworkViewMachine::kEscapeKey);
  EXPECT_EQ(state(), "Moving");
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"cancel drag", "key 27 x0"})) << "then held in Idle like any key";
}

// A refresh with the camera at rest repaints once at once. With three easing steps left, the next
// refresh eases at ticks until cameraMoving turns false, the spare ticks add no eases, and the
// second request and its eases add three repaints between them.
TEST_F(NetworkViewMachineTest, ARefreshRequestRepaintsOnceAndTheCameraEasesUntilThere) {
  const int repaints = target.repaints;
  view.requestRefresh();
  EXPECT_EQ(target.repaints, repaints + 1);
  target.easingSteps = 3;
  view.requestRefresh();
  for (int t = 0; t < 5; ++t) view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"ease", "ease", "ease"}));
  EXPECT_EQ(target.repaints, repaints + 4);
}

// A positive delta zooms in, and a negative or zero one zooms out, as read through the fake's
// factor test.
TEST_F(NetworkViewMachineTest, TheWheelZoomsInIdle) {
  view.wheel(5, 5, 120);
  view.wheel(5, 5, -120);
  view.wheel(5, 5, 0);
  EXPECT_EQ(takeCalls(), (Calls{"zoom in", "zoom out", "zoom out"}));
}

// A mouse record as the window system gives it.
struct Input {
  int event;
  int x, y;
  // A record's held buttons default to unknown and its time to zero. Motion rows set held to the
  // buttons the window system reported with that motion.
  int held = NetworkViewMachine::kUnknownButtons;
  unsigned time = 0;
};
// Button masks for the rows below; a motion's held value may combine them, as in L | R.
constexpr int L = NetworkViewMachine::kLeftButton, R = NetworkViewMachine::kRightButton;

// Each row delivers a whole gesture before any tick, so the machine must rebuild it from the
// records alone. A release without motions still orbits or selects up to its own point. A motion
// whose held buttons lack the gesture's button ends the gesture there. A new press of the same
// button ends the old gesture first, and a motion stamped before its press is ignored.
TEST_F(NetworkViewMachineTest, WholeGesturesInOneBurstAreReadFromTheirRecords) {
  struct Row {
    const char* name;
    int tool;
    std::vector<Input> inputs;
    Calls calls;
  } rows[] = {
      {"a right drag without motions orbits to the release and opens no menu",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 10, 20}, {EVENT_RIGHT_UP, 50, 25}},
       {"orbit 5,-40"}},
      {"a right drag with two motions orbits to each",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 100, 100}, {EVENT_MOTION, 115, 102, R}, {EVENT_MOTION, 140, 105, R},
        {EVENT_RIGHT_UP, 140, 105}},
       {"orbit 2,-15", "orbit 3,-25"}},
      {"a left drag without motions selects its rectangle",
       CMD_SELECT,
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_LEFT_UP, 60, 70}},
       {"rectangle hidden", "select 5,6 60,70"}},
      {"a gizmo drag without motions drags to the release",
       CMD_MOVE,
       {{EVENT_LEFT_DOWN, 1, 1}, {EVENT_LEFT_UP, 9, 9}},
       {"drag 9,9", "finish drag"}},
      {"a motion without the right button ends the gesture there: no menu",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 10, 20}, {EVENT_MOTION, 10, 20, 0}, {EVENT_RIGHT_UP, 10, 20}},
       {}},
      {"a motion without the left button ends the rectangle there",
       CMD_SELECT,
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_MOTION, 30, 40, R}, {EVENT_LEFT_UP, 30, 40}},
       {"rectangle hidden", "select 5,6 30,40"}},
      {"a second right press ends the first gesture",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 10, 20}, {EVENT_MOTION, 20, 20, R}, {EVENT_RIGHT_DOWN, 30, 30},
        {EVENT_RIGHT_UP, 30, 30}},
       {"orbit 0,-10", "menu 30,30"}},
      {"a second left press ends the first rectangle where it was last seen",
       CMD_SELECT,
       {{EVENT_LEFT_DOWN, 5, 6}, {EVENT_MOTION, 9, 9, L}, {EVENT_LEFT_DOWN, 20, 20}, {EVENT_LEFT_UP, 20, 20}},
       {"rectangle hidden", "select 5,6 9,9", "rectangle hidden", "select 20,20 20,20"}},
      {"a motion stamped before its press is stale",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 10, 20, -1, 1000}, {EVENT_MOTION, 50, 50, R, 990}, {EVENT_RIGHT_UP, 10, 20, -1, 1010}},
       {"menu 10,20"}},
      {"both buttons held keep the orbit",
       CMD_SELECT,
       {{EVENT_RIGHT_DOWN, 10, 20}, {EVENT_MOTION, 10, 30, L | R}, {EVENT_RIGHT_UP, 10, 30}},
       {"orbit 10,0"}},
  };
  // Every press lands on an axis handle, so only the move-tool row starts a gizmo drag.
  target.handle = "axis";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    target.tool_ = row.tool;
    // A right press at 10,20 released at 50,25 is Δ(40, 5), recorded as orbit 5,-40. In the stale
    // row the motion at 990 precedes its press at 1000, so the gesture stays a click and opens the
    // menu.
    for (const Input& in : row.inputs) view.mouse(in.event, in.x, in.y, in.held, in.time);
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
  }
}

// menuLoop runs inside showContextMenu: it notes the state, replays the row's input as the menu's
// own loop would deliver it, then reports every button up. Exactly one menu opens per row, and
// only in Idle. A right press that closes the menu starts no second menu, while a left press that
// reaches the view still selects at its point.
TEST_F(NetworkViewMachineTest, AMenuOpensInIdleAndItsEventLoopLeavesNoButtonHalfPressed) {
  struct Row {
    const char* name;
    std::vector<Input> duringMenu;
    int heldAfter;
    Calls calls;
  } rows[] = {
      {"closed with Escape", {}, 0, {"menu 10,20"}},
      {"the right press closing it reaches the view, the menu takes its release",
       {{EVENT_RIGHT_DOWN, 40, 40}},
       0,
       {"menu 10,20"}},
      {"a left press reaches the view, the menu takes its release",
       {{EVENT_LEFT_DOWN, 40, 40}},
       0,
       {"menu 10,20", "rectangle hidden", "select 40,40 40,40"}},
      {"a right click through the open menu opens no second one",
       {{EVENT_RIGHT_DOWN, 40, 40}, {EVENT_RIGHT_UP, 40, 40}},
       0,
       {"menu 10,20"}},
      {"a right drag through the open menu orbits",
       {{EVENT_RIGHT_DOWN, 40, 40}, {EVENT_MOTION, 50, 40, R}, {EVENT_RIGHT_UP, 50, 40}},
       0,
       {"menu 10,20", "orbit 0,-10"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> statesAtMenu;
    target.menuLoop = [&] {
      statesAtMenu.push_back(state());
      for (const Input& in : row.duringMenu) view.mouse(in.event, in.x, in.y, in.held, in.time);
      // Once the menu's loop ends, the window system reports no button held, even though the menu
      // kept some of the releases.
      target.held = row.heldAfter;
    };
    view.mouse(EVENT_RIGHT_DOWN, 10, 20);
    view.mouse(EVENT_RIGHT_UP, 10, 20);
    EXPECT_EQ(statesAtMenu, std::vector<std::string>{"Ready to Render"});
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
    // Restoring the unknown button state keeps the next row from seeing the zero this row left.
    target.held = NetworkViewMachine::kUnknownButtons;
  }
}

// A gesture whose release is lost ends at a tick once its button is reported up. While the button
// is held it waits however long it takes, and when it ends, the gesture's own outcome still
// happens, such as the pending selection.
TEST_F(NetworkViewMachineTest, AGestureWhoseReleaseNeverComesEndsAtATickOnceItsButtonIsUp) {
  struct Row {
    std::vector<Input> inputs;
    Calls calls;
  } rows[] = {
      {{{EVENT_RIGHT_DOWN, 10, 20}}, {}},
      {{{EVENT_RIGHT_DOWN, 10, 20}, {EVENT_MOTION, 10, 30, R}}, {"orbit 10,0"}},
      {{{EVENT_LEFT_DOWN, 5, 6}, {EVENT_MOTION, 9, 9, L}}, {"rectangle hidden", "select 5,6 9,9"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.calls.empty() ? "a right press" : row.calls.back());
    // The window system reports the gesture's own button as held.
    target.held = row.inputs.front().event == EVENT_LEFT_DOWN ? L : R;
    for (const Input& in : row.inputs) view.mouse(in.event, in.x, in.y, in.held, in.time);
    const std::string gesture = state();
    // Twice the lost-release time passes with the button still held, and the gesture must still be
    // running.
    rest(2 * NetworkViewMachine::kLostReleaseMs);
    EXPECT_EQ(state(), gesture) << "the button is still held";
    target.held = 0;
    rest(NetworkViewMachine::kTickMs);
    EXPECT_TRUE(idle()) << state();
    EXPECT_EQ(takeCalls(), row.calls);

    // The replay happens with held already reporting no button, so the gesture survives until just
    // under kLostReleaseMs and ends within two more ticks.
    for (const Input& in : row.inputs) view.mouse(in.event, in.x, in.y, in.held, in.time);
    rest(NetworkViewMachine::kLostReleaseMs - 2 * NetworkViewMachine::kTickMs);
    EXPECT_EQ(state(), gesture) << "its release may still be on its way";
    rest(2 * NetworkViewMachine::kTickMs);
    EXPECT_TRUE(idle()) << state();
    EXPECT_EQ(takeCalls(), row.calls);
    target.held = NetworkViewMachine::kUnknownButtons;
  }
}

// Any sequence of input, with releases lost, stale or unknown button states,
// keys, ticks at any spacing and menus taking input of their own, ends in the
// resting state once every button and key is up and time passes; a menu only
// ever opens with the machine in Idle, one at a time.
TEST(NetworkViewMachineProperty, RandomInputEndsResting) {
  // One built definition is shared by every seed, and each seed gets a fresh target, clock and
  // view.
  const std::unique_ptr<StateMachine> machine = NetworkViewMachine::build();
  const std::set<std::wstring> idleStates = {L"Waiting", L"Stop Waiting", L"Begin Refresh", L"Ready to Render"};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    // pick(n) gives a value from 0 to n - 1 from the seeded generator, so each seed replays the
    // same input.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    RecordingTarget target;
    long long now = 0;
    // The stamp only grows, by 0 to 29 per action, so a motion is stale only when it is sent
    // back-dated.
    unsigned stamp = 1;
    NetworkViewMachine view(*machine, target, [&] { return now; });
    std::set<int> keys;
    int openMenus = 0;
    std::function<void()> act = [&] {
      const int x = pick(400), y = pick(300), button = pick(2) ? L : R;
      stamp += unsigned(pick(30));
      // There are nine cases, and cases 2 and 3 both send a motion, so motions are twice as likely
      // as any other input. A release is lost one time in four, while held drops the button
      // anyway, and a tick comes after 0 to 299 ms.
      switch (pick(9)) {
        case 0:
          target.held |= button;
          view.mouse(button == L ? EVENT_LEFT_DOWN : EVENT_RIGHT_DOWN, x, y, -1, stamp);
          break;
        case 1:
          target.held &= ~button;
          if (pick(4))  // else the release is lost
            view.mouse(button == L ? EVENT_LEFT_UP : EVENT_RIGHT_UP, x, y, -1, stamp);
          break;
        case 2:
        case 3:
          // Two times in three a motion reports the true held buttons, otherwise a value from -1
          // to 3; one time in six it is stamped 50 below the current stamp.
          view.mouse(EVENT_MOTION, x, y, pick(3) ? target.held : pick(5) - 1, pick(6) ? stamp : stamp - 50);
          break;
        case 4:
          now += pick(300);
          view.tick();
          break;
        case 5:
          view.wheel(x, y, pick(3) * 120 - 120);
          break;
        case 6: {
          const int key = std::vector<int>{'A', 'W', 27, 307, 308}[size_t(pick(5))];
          if (keys.count(key)) {
            keys.erase(key);
            view.keyUp(key);
          } else {
            keys.insert(key);
            view.keyDown(key);
          }
          break;
        }
        case 7:
          view.requestRefresh();
          break;
        default:
          target.tool_ = CMD_SELECT + pick(4);
          target.handle = std::vector<std::string>{"", "axis", "planar", "scale", "rotation"}[size_t(pick(5))];
          break;
      }
    };
    target.menuLoop = [&] {
      // Actions run inside a menu can open another menu. The counter fails if one opens while
      // another is still running, and the state check fails if one opens during a gesture.
      EXPECT_EQ(++openMenus, 1);
      EXPECT_TRUE(idleStates.count(view.stateName())) << "menu opened in a gesture";
      for (int n = pick(4); n > 0; --n) act();
      --openMenus;
    };
    // Each seed runs between 1 and 60 top-level actions.
    for (int n = 1 + pick(60); n > 0; --n) act();
    // Afterwards every button and key goes up and 700 nominal ticks pass, after which the view
    // must report resting.
    target.held = 0;
    for (int key : keys) view.keyUp(key);
    for (int t = 0; t < 700; ++t) {
      now += NetworkViewMachine::kTickMs;
      view.tick();
    }
    ASSERT_TRUE(view.resting()) << "seed " << seed << ", state "
                                << std::string(view.stateName().begin(), view.stateName().end());
  }
}

}  // namespace
