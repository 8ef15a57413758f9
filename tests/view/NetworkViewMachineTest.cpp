#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "plan/StateEvent.h"
#include "view/ElementSelection.h"
#include "view/NetworkViewMachine.h"
#include "view/NetworkViewState.h"
#include "view/NetworkViewTarget.h"

namespace {

std::string point(glm::ivec2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Records what the machine asks of the view, one line per call; repaints are
// counted apart.
class RecordingTarget : public NetworkViewTarget, public PivotDrag {
 public:
  int tool() const override { return tool_; }
  bool networkAttached() const override { return attached; }
  PivotDrag* pivotDrag() const override { return withDrag ? const_cast<RecordingTarget*>(this) : nullptr; }
  glm::vec2 viewport() const override { return {400, 300}; }
  bool modifierDown(int key) const override { return modifiers.count(key) > 0; }
  void setSelectionMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
  bool cameraMoving() const override { return easingSteps > 0; }
  void animateCamera() override {
    --easingSteps;
    calls.push_back("ease");
  }
  void zoom(float factor) override { calls.push_back(factor > 1.0f ? "zoom out" : "zoom in"); }
  void orbit(float pitch, float yaw) override {
    calls.push_back("orbit " + std::to_string(int(pitch * 200)) + "," + std::to_string(int(yaw * 200)));
  }
  void cameraKey(int key, float ticks) override {
    calls.push_back("key " + std::to_string(key) + " x" + std::to_string(int(ticks + 0.5f)));
  }
  void showRectangle(bool shown, glm::ivec2 a, glm::ivec2 b) override {
    if (!shown) calls.push_back("rectangle hidden");
    (void)a, (void)b;
  }
  void selectInRectangle(glm::ivec2 a, glm::ivec2 b) override {
    calls.push_back("select " + point(a) + " " + point(b));
  }
  void showContextMenu(glm::ivec2 at) override { calls.push_back("menu " + point(at)); }
  void showHoverInfo() override { calls.push_back("hover"); }
  void hideHoverInfo() override { ++hides; }
  void placeLabels() override { calls.push_back("labels"); }
  void repaint() override { ++repaints; }

  bool grabAxisMove(glm::vec2, glm::vec2) override { return handle == "axis"; }
  bool grabPlanarMove(glm::vec2, glm::vec2) override { return handle == "planar"; }
  bool grabScale(glm::vec2, glm::vec2) override { return handle == "scale"; }
  bool grabRotation(glm::vec2, glm::vec2) override { return handle == "rotation"; }
  bool grabPlanarRotation(glm::vec2, glm::vec2) override { return handle == "planar rotation"; }
  void dragTo(glm::vec2 p, glm::vec2) override { calls.push_back("drag " + point(glm::ivec2(p))); }
  void finishDrag() override { calls.push_back("finish drag"); }
  void cancelDrag() override { calls.push_back("cancel drag"); }

  int tool_ = CMD_SELECT;
  bool attached = true;
  bool withDrag = true;
  std::string handle;  // the gizmo handle a press grabs
  std::set<int> modifiers;
  int easingSteps = 0;
  std::vector<std::string> calls;
  int repaints = 0;
  int hides = 0;
};

class NetworkViewMachineTest : public ::testing::Test {
 protected:
  // Ticks of the nominal rate until the clock has advanced by ms.
  void rest(long long ms) {
    for (long long t = 0; t < ms; t += NetworkViewMachine::kTickMs) {
      now += NetworkViewMachine::kTickMs;
      view.tick();
    }
  }
  std::vector<std::string> takeCalls() { return std::exchange(target.calls, {}); }
  const std::string state() const {
    const std::wstring& name = view.stateName();
    return std::string(name.begin(), name.end());
  }

  std::unique_ptr<StateMachine> machine = NetworkViewMachine::build();
  RecordingTarget target;
  long long now = 1000;
  NetworkViewMachine view{*machine, target, [this] { return now; }};
};

using Calls = std::vector<std::string>;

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
    for (const std::vector<int>& event : row.events) machine->postEvent(view, event);
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
  }
}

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
  view.mouse(EVENT_MOTION, 14, 23);
  view.mouse(EVENT_MOTION, 12, 23);
  const int repaints = target.repaints;
  view.tick();
  EXPECT_EQ(target.repaints, repaints + 1) << "an orbit repaints at the tick";
  view.mouse(EVENT_RIGHT_UP, 12, 23);
  EXPECT_EQ(takeCalls(), (Calls{"orbit 3,-4", "orbit 0,2"})) << "no menu after an orbit";
}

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
      target.modifiers.insert(key);
      view.keyDown(key);
    }
    view.tick();  // the key records are taken at the tick
    view.mouse(EVENT_LEFT_UP, 9, 9);
    EXPECT_EQ(takeCalls(), row.calls);
    for (int key : target.modifiers) view.keyUp(key);
    target.modifiers.clear();
    view.tick();
  }
}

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
    EXPECT_EQ(state(), row.dragState);
    machine->postEvent(view, row.escapeOrRelease);
    EXPECT_EQ(takeCalls(), row.calls);
    EXPECT_EQ(state(), "Ready to Render");
  }
}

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
  rest(NetworkViewMachine::kHoverDelayMs - NetworkViewMachine::kLabelDelayMs - NetworkViewMachine::kTickMs);
  EXPECT_EQ(takeCalls(), Calls{}) << "not yet";
  rest(NetworkViewMachine::kTickMs);
  EXPECT_EQ(takeCalls(), Calls{"hover"});
  EXPECT_FALSE(view.resting());
  rest(NetworkViewMachine::kStopCountingMs);
  EXPECT_EQ(state(), "Stop Waiting");
  EXPECT_TRUE(view.resting());
  EXPECT_EQ(takeCalls(), Calls{}) << "hover and labels once per rest";

  const int hides = target.hides;
  view.mouse(EVENT_MOTION, 3, 3);
  EXPECT_GT(target.hides, hides) << "motion hides the hover and restarts the wait";
  EXPECT_EQ(state(), "Ready to Render");
  rest(NetworkViewMachine::kHoverDelayMs);
  EXPECT_EQ(takeCalls(), (Calls{"labels", "hover"}));
}

TEST_F(NetworkViewMachineTest, TheWaitIsTimeNotTicks) {
  // A slow timer: ticks 250 ms apart still show the hover after the delay.
  for (int t = 0; t < 4; ++t) {
    now += 250;
    view.tick();
  }
  EXPECT_EQ(takeCalls(), (Calls{"labels", "hover"}));
  // A fast one: a hundred ticks in 100 ms are not the hover's delay.
  view.mouse(EVENT_MOTION, 3, 3);
  for (int t = 0; t < 100; ++t) {
    now += 1;
    view.tick();
  }
  EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(NetworkViewMachineTest, KeysWaitForTheTickAndAreHeldByElapsedTime) {
  view.keyDown('A');
  view.keyDown('A');  // auto-repeat
  view.keyDown('W');
  EXPECT_EQ(takeCalls(), Calls{}) << "nothing runs inside the key handler";
  EXPECT_TRUE(view.hasQueuedEvents());
  now += NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x1", "key 87 x1"})) << "ascending key codes";
  now += 3 * NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x3", "key 87 x3"})) << "a late tick moves by the time elapsed";
  now += 1000;
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"key 65 x5", "key 87 x5"})) << "a stall is not made up";
  view.keyUp('A');
  view.keyUp('B');  // never pressed
  now += NetworkViewMachine::kTickMs;
  view.tick();
  EXPECT_EQ(takeCalls(), Calls{"key 87 x1"});
}

TEST_F(NetworkViewMachineTest, EscapeIsQueuedBeforeItsKeyAndBothWaitForTheTick) {
  target.tool_ = CMD_MOVE;
  target.handle = "axis";
  view.mouse(EVENT_LEFT_DOWN, 1, 1);
  view.keyDown(NetworkViewMachine::kEscapeKey);
  EXPECT_EQ(state(), "Moving");
  view.tick();
  EXPECT_EQ(takeCalls(), (Calls{"cancel drag", "key 27 x0"})) << "then held in Idle like any key";
}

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

TEST_F(NetworkViewMachineTest, TheWheelZoomsInIdle) {
  view.wheel(5, 5, 120);
  view.wheel(5, 5, -120);
  view.wheel(5, 5, 0);
  EXPECT_EQ(takeCalls(), (Calls{"zoom in", "zoom out", "zoom out"}));
}

}  // namespace
