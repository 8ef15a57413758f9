/*
 * Tests PlannerEditor, which turns mouse, wheel and key events on the plan panel into edits of an
 * AnalysisPlan. These edits cover moving and selecting boxes, drawing, selecting and deleting
 * streams, scrolling, hover text and undo. Events pass through the StateMachine built by
 * buildMachine, whose state name the tests read. Keys are queued by keyDown and acted on only at
 * tick, which also says whether the pointer is inside the panel and drives the hover delay from a
 * clock the test sets. RecordingView logs what the editor asks the window to do, and FixedMeasure
 * fixes text sizes so positions can be computed by hand.
 */
#include "plan/PlannerEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/HandlerFactory.h"
#include "framework/Stream.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/PlannerView.h"
#include "plan/StateEvent.h"
#include "tests/support/TestHandlers.h"

namespace {

using namespace testing_handlers;

// 6 pixels per character, 13 pixels high.
class FixedMeasure : public TextMeasure {
 public:
  // Width grows by 6 per character and height is fixed, so the four-character descriptions below
  // give equal boxes.
  TextExtent extent(const std::wstring& text) const override { return {6 * static_cast<int>(text.size()), 13}; }
};

class RecordingView : public PlannerView {
 public:
  void repaint() override { ++repaints; }
  void showInfo(const std::wstring& text, int x, int y) override {
    shown.push_back(toNarrow(text) + " @" + std::to_string(x) + "," + std::to_string(y));
  }
  void hideInfo() override { ++hides; }
  void editHandler(ZarnHandler& handler) override { edited.push_back(&handler); }
  void status(const std::wstring& text) override { statuses.push_back(toNarrow(text)); }

  int repaints = 0;
  int hides = 0;
  std::vector<std::string> shown;
  std::vector<ZarnHandler*> edited;
  std::vector<std::string> statuses;
};

// Records setSelected.
class SelectableSource : public Source {
 public:
  using Source::Source;
  // Calls the base first so its own selection handling still happens, then records the flag for
  // the tests.
  void setSelected(bool selected) override {
    Source::setSelected(selected);
    this->selected = selected;
  }
  bool selected = false;
};

// One input of the given type, no outputs.
class TypedSink : public ZarnHandler {
 public:
  // setPinType gives the one input the requested type; with UNKNOWN it accepts any type, as
  // StreamRules shows.
  TypedSink(ExecutionManagerInterface* owner, ObjectType type)
      : ZarnHandler(testDescription<106>(), owner, nullptr, 0, 0) {
    inputs.append(1);
    inputs[0].name = L"In";
    setPinType(type, inputs[0]);
  }
  void applyContext() override {}
  void execute() override { reportDone(); }
};

// A factory with no handler kinds, built once and shared by every test plan.
const HandlerFactory& noFactory() {
  static const HandlerFactory factory({});
  return factory;
}

// A plan of a source A (one integer output) at (100, 100), a pass-through P
// at (300, 100), an integer sink B at (300, 200), a text sink T at (300, 300)
// and an untyped sink U at (300, 400); every description has four
// characters, so each box is 64 x 35 with its input socket centred at
// (10, 25) and its output socket at (54, 25).
class PlannerEditorTest : public testing::Test {
 protected:
  PlannerEditorTest() {
    a = add(new SelectableSource(&plan), L"Srce", 100, 100);
    p = add(new PassThrough(&plan), L"Pass", 300, 100);
    b = add(new Sink(&plan), L"Sink", 300, 200);
    t = add(new TypedSink(&plan, ObjectType::STRING), L"Text", 300, 300);
    u = add(new TypedSink(&plan, ObjectType::UNKNOWN), L"Free", 300, 400);
  }

  template <typename H>
  H* add(H* handler, const std::wstring& description, int x, int y) {
    handler->description = description;
    handler->x = x;
    handler->y = y;
    plan.registerHandler(handler);
    return handler;
  }

  // The window position of a socket's centre.
  PlannerPoint at(const ZarnHandler* handler, int socket) const {
    // A socket index below inputs.size() is an input at x offset 10, and any larger index is an
    // output at 10 + 44 = 54, both at y offset 25, shifted by the plan's scroll offset. A has no
    // inputs, so its socket 0 is its output at (154, 125).
    return {handler->x + plan.offsetX + 10 + 44 * (socket >= static_cast<int>(handler->inputs.size())),
            handler->y + plan.offsetY + 25};
  }
  void press(PlannerPoint point) { editor.mouse(EVENT_LEFT_DOWN, point.x, point.y); }
  void move(PlannerPoint point) { editor.mouse(EVENT_MOTION, point.x, point.y); }
  void release(PlannerPoint point) { editor.mouse(EVENT_LEFT_UP, point.x, point.y); }
  void click(PlannerPoint point) {
    press(point);
    release(point);
  }
  // Press, a small first motion, the motion to the end, release.
  void drag(PlannerPoint from, PlannerPoint to) {
    press(from);
    // The one-pixel motion starts the drag before the jump to the end point.
    move({from.x + 1, from.y + 1});
    move(to);
    release(to);
  }
  void connect(ZarnHandler* source, ZarnHandler* sink) {
    plan.connect(std::make_unique<Stream>(&plan), source, sink, 0, 0);
  }
  void typeKey(int key, bool pointerInside) {
    editor.keyDown(key);
    // Queued keys are handled at the tick, and the flag tells whether the pointer is over the
    // panel, which Delete requires.
    editor.tick(pointerInside);
    editor.keyUp(key);
    editor.tick(pointerInside);
  }
  // Makes the plan run with A feeding P and B: a handler that never
  // finishes keeps it running.
  void startRun() {
    connect(a, p);
    connect(a, b);
    // Making these inputs optional lets the run start while t and u are unconnected.
    for (TypedSink* sink : {t, u}) sink->inputs[0].required = false;
    // This handler never reports done, so the plan stays running.
    add(new NeverReady(&plan), L"Wait", 1000, 1000);
    plan.postEvent(EVENT_RUN);
    ASSERT_TRUE(plan.isRunning());
  }
  std::string state() const { return toNarrow(editor.stateName()); }

  AnalysisPlan plan{noFactory()};
  SelectableSource* a;
  PassThrough* p;
  Sink* b;
  TypedSink* t;
  TypedSink* u;
  // The machine and the editor are declared after the plan, measure and view they are built from,
  // so those already exist when the editor is constructed.
  std::unique_ptr<StateMachine> machine = PlannerEditor::buildMachine();
  FixedMeasure measure;
  RecordingView view;
  long long now = 0;
  // The clock reads now, so tests move time forward by assigning to it.
  PlannerEditor editor{plan, *machine, measure, view, [this] { return now; }};
};

TEST_F(PlannerEditorTest, StartsWaitingInIdle) { EXPECT_EQ(state(), "Waiting"); }

TEST_F(PlannerEditorTest, StreamRules) {
  const struct {
    const char* name;
    int source;  // 0 a, 1 p
    int sink;    // 1 p (itself for 1), 2 b, 3 t, 4 u, -1 empty workspace
    bool occupy;
    bool created;
  } cases[] = {
      {"output to a free matching input", 0, 2, false, true},
      {"output to an input of the same handler", 1, 1, false, false},
      {"output to an occupied input", 1, 2, true, false},
      {"output to an input of another type", 0, 3, false, false},
      {"output to an untyped input", 0, 4, false, true},
      {"output to empty workspace", 0, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZarnHandler* handlers[] = {a, p, b, t, u};
    ZarnHandler* source = handlers[c.source];
    // In the occupied case A takes the sink's input first, so the stream from P finds it taken.
    if (c.occupy) connect(a, handlers[c.sink]);
    const size_t before = plan.streams().size();
    // The index inputs.size() is the first output socket, so the press lands on the source's
    // output.
    const PlannerPoint from = at(source, source->inputs.size());
    const PlannerPoint to = c.sink < 0 ? PlannerPoint{700, 700} : at(handlers[c.sink], 0);
    press(from);
    EXPECT_EQ(state(), "DrawStream");
    move(to);
    // While the pointer is over an acceptable input, targetSocket holds its index 0; otherwise it
    // holds -1.
    EXPECT_EQ(editor.marks().targetSocket, c.created ? 0 : -1);
    release(to);
    EXPECT_EQ(state(), "Waiting");
    EXPECT_FALSE(editor.marks().drawingStream);
    // Adding the bool adds one stream only in the cases that expect one.
    ASSERT_EQ(plan.streams().size(), before + c.created);
    if (c.created) {
      const Stream* stream = plan.streams().rbegin()->second;
      EXPECT_EQ(&stream->sourcePin().handler(), source);
      EXPECT_EQ(&stream->sinkPin().handler(), handlers[c.sink]);
      EXPECT_EQ(stream->sinkPin().type, ObjectType::INTEGER) << "an untyped input takes the source's type";
    }
    EXPECT_EQ(a->x, 100) << "drawing moves no box";
    while (!plan.streams().empty()) plan.disconnect(plan.streams().begin()->second);
  }
}

TEST_F(PlannerEditorTest, EscapeAbandonsTheStreamBeingDrawn) {
  press(at(a, 0));
  move(at(b, 0));
  // The key is only queued here; the state changes at the next tick.
  editor.keyDown(PlannerEditor::kEscapeKey);
  EXPECT_EQ(state(), "DrawStream") << "keys wait for the tick";
  editor.tick(true);
  EXPECT_EQ(state(), "Waiting");
  release(at(b, 0));
  EXPECT_TRUE(plan.streams().empty());
  EXPECT_FALSE(editor.marks().drawingStream);
}

TEST_F(PlannerEditorTest, DraggingABoxMovesItByThePointerMovement) {
  // A point 20 pixels right of and 5 pixels below the box corner lies on the box body, away from
  // its sockets.
  const PlannerPoint grip{a->x + 20, a->y + 5};
  press(grip);
  move({grip.x + 1, grip.y + 1});
  EXPECT_EQ(a->x, 101) << "the first motion moves the box too";
  move({grip.x + 100, grip.y + 50});
  release({grip.x + 100, grip.y + 50});
  // The box follows the pointer: 100 + 100 = 200 and 100 + 50 = 150.
  EXPECT_EQ(a->x, 200);
  EXPECT_EQ(a->y, 150);
  EXPECT_TRUE(plan.modified());
  EXPECT_TRUE(editor.marks().selectedHandlers.empty()) << "a drag does not select";

  // Pressing 3 pixels right of the input's centre moves B instead of drawing: 300 + (63 - 13) =
  // 350.
  drag({b->x + 10 + 3, b->y + 25}, {b->x + 63, b->y + 75});  // from the input socket: a move too
  EXPECT_EQ(b->x, 350);
  EXPECT_TRUE(plan.streams().empty());
}

TEST_F(PlannerEditorTest, ClicksSelectAndAWorkspaceClickDeselects) {
  click({a->x + 30, a->y + 5});
  EXPECT_EQ(editor.marks().selectedHandlers, std::set<const ZarnHandler*>{a});
  EXPECT_TRUE(a->selected);

  click({b->x + 30, b->y + 5});
  EXPECT_EQ(editor.marks().selectedHandlers, std::set<const ZarnHandler*>{b});
  EXPECT_FALSE(a->selected);

  // A drag on empty workspace scrolls by the pointer movement, +20 in x and -10 in y.
  drag({700, 700}, {720, 690});
  EXPECT_EQ(plan.offsetX, 20);
  EXPECT_EQ(plan.offsetY, -10);
  EXPECT_EQ(editor.marks().selectedHandlers.size(), 1u) << "scrolling keeps the selection";

  click({700, 700});
  EXPECT_TRUE(editor.marks().selectedHandlers.empty());
}

TEST_F(PlannerEditorTest, StreamHitTestFollowsTheLineWithinATenthOfAPixel) {
  connect(p, b);  // (354, 125) to (310, 225)
  connect(a, u);  // (154, 125) to (310, 425)
  const PlannerPoint from = at(a, 1);
  const PlannerPoint to = at(u, 0);
  const PlannerPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};  // (232, 275): on the line
  click(middle);
  const Stream* second = plan.streams().rbegin()->second;
  EXPECT_EQ(editor.marks().selectedStreams, std::set<const Stream*>{second});

  click({a->x + 30, a->y + 5});
  EXPECT_TRUE(editor.marks().selectedStreams.empty()) << "selecting a box clears the stream";
  click({middle.x + 8, middle.y});  // about 7 pixels beside a line of 338
  EXPECT_TRUE(editor.marks().selectedStreams.empty());
  // Outside the tolerance the click counts as one on empty workspace, which also clears the box
  // selection.
  EXPECT_TRUE(editor.marks().selectedHandlers.empty()) << "a click beside the line hits the workspace";
}

TEST_F(PlannerEditorTest, DeleteRemovesTheSelectionOnlyWithThePointerInside) {
  connect(a, b);
  connect(p, u);
  click({a->x + 30, a->y + 5});
  // With the pointer outside the panel, the Delete key is ignored.
  typeKey(PlannerEditor::kDeleteKey, false);
  EXPECT_EQ(plan.handlers().size(), 5u) << "pointer outside";
  typeKey('a', true);
  EXPECT_EQ(plan.handlers().size(), 5u) << "not the Delete key";
  typeKey(PlannerEditor::kDeleteKey, true);
  EXPECT_EQ(plan.handlers().size(), 4u);
  EXPECT_EQ(plan.handlerId(a), 0);
  EXPECT_EQ(plan.streams().size(), 1u) << "the box's stream goes with it";
  EXPECT_TRUE(editor.marks().selectedHandlers.empty());

  const Stream* left = plan.streams().begin()->second;
  // Clicks the midpoint of the remaining stream from P to U, which selects it.
  click({(at(p, 1).x + at(u, 0).x) / 2, (at(p, 1).y + at(u, 0).y) / 2});
  ASSERT_EQ(editor.marks().selectedStreams, std::set<const Stream*>{left});
  typeKey(PlannerEditor::kDeleteKey, true);
  EXPECT_TRUE(plan.streams().empty());
  EXPECT_EQ(plan.handlers().size(), 4u);
}

TEST_F(PlannerEditorTest, EditsWaitWhileThePlanRuns) {
  startRun();
  click({a->x + 30, a->y + 5});
  typeKey(PlannerEditor::kDeleteKey, true);
  // Six handlers, counting Wait; the deletion is refused.
  EXPECT_EQ(plan.handlers().size(), 6u);
  drag(at(p, 1), at(u, 0));
  EXPECT_EQ(plan.streams().size(), 2u);
  editor.mouse(EVENT_LEFT_DOUBLE_CLICK, a->x + 30, a->y + 5);
  EXPECT_TRUE(view.edited.empty());
  editor.undo();
  editor.redo();
  // Each refused action reports its reason in the order the actions were tried.
  EXPECT_EQ(view.statuses, (std::vector<std::string>{
                               "The plan is running or paused: stop it before deleting.",
                               "The plan is running or paused: stop it before drawing a stream.",
                               "The plan is running or paused: stop it before editing a handler.",
                               "The plan is running or paused: stop it before undoing.",
                               "The plan is running or paused: stop it before redoing.",
                           }));
  drag({a->x + 30, a->y + 5}, {a->x + 80, a->y + 5});
  EXPECT_EQ(a->x, 150) << "moving a box does not change the run";

  plan.postEvent(EVENT_PAUSE);
  typeKey(PlannerEditor::kDeleteKey, true);
  EXPECT_EQ(plan.handlers().size(), 6u) << "paused";
  plan.postEvent(EVENT_STOP);
  typeKey(PlannerEditor::kDeleteKey, true);
  EXPECT_EQ(plan.handlers().size(), 5u) << "stopped";
}

TEST_F(PlannerEditorTest, DoubleClickEditsTheBoxUnderThePointer) {
  editor.mouse(EVENT_LEFT_DOUBLE_CLICK, 700, 700);
  EXPECT_TRUE(view.edited.empty());
  editor.mouse(EVENT_LEFT_DOUBLE_CLICK, b->x + 30, b->y + 5);
  EXPECT_EQ(view.edited, std::vector<ZarnHandler*>{b});
  EXPECT_EQ(state(), "Waiting");
}

TEST_F(PlannerEditorTest, HoverShowsTheSocketTextOnceAfterASecondOfRest) {
  const PlannerPoint socket = at(a, 0);
  move(socket);
  // Below kHoverDelayMs of rest, nothing is shown.
  for (now = 0; now < PlannerEditor::kHoverDelayMs; now += 10) editor.tick(true);
  EXPECT_TRUE(view.shown.empty());
  for (int i = 0; i < 5; ++i, now += 10) editor.tick(true);
  // The text appears 10 pixels right of and below the socket, and only once, although the ticks go
  // on.
  EXPECT_EQ(view.shown, std::vector<std::string>{toNarrow(summaryText(a->outputs[0])) + " @" +
                                                 std::to_string(socket.x + 10) + "," + std::to_string(socket.y + 10)});
  EXPECT_EQ(editor.marks().hoveredSocket, 0) << "A's output is its socket 0";

  const int hides = view.hides;
  move({socket.x - 20, socket.y - 20});
  EXPECT_GT(view.hides, hides) << "moving hides the information";
  EXPECT_EQ(editor.marks().hoveredSocket, -1);
  const long long moved = now;
  // The point 20 pixels up and left of the socket, (134, 105), lies on A's box, so the second text
  // describes the handler.
  for (; now < moved + 2 * PlannerEditor::kHoverDelayMs; now += 10) editor.tick(true);
  ASSERT_EQ(view.shown.size(), 2u);
  EXPECT_EQ(view.shown[1].rfind("Handler: ", 0), 0u) << view.shown[1];

  move({700, 700});
  // A tick with the pointer outside, then rest over empty workspace, shows nothing more.
  editor.tick(false);
  for (now += PlannerEditor::kHoverDelayMs; now < moved + 5 * PlannerEditor::kHoverDelayMs; now += 10)
    editor.tick(true);
  EXPECT_EQ(view.shown.size(), 2u) << "nothing to tell over empty workspace";
}

TEST_F(PlannerEditorTest, LeavingThePanelForgetsHeldKeys) {
  editor.keyDown('x');
  editor.tick(true);
  // A held key keeps the editor asking for ticks while the pointer is outside, until a tick
  // outside forgets it.
  EXPECT_TRUE(editor.needsTicksOutside());
  editor.tick(false);
  EXPECT_FALSE(editor.needsTicksOutside());
  click({a->x + 30, a->y + 5});
  editor.keyDown(PlannerEditor::kDeleteKey);
  EXPECT_TRUE(editor.needsTicksOutside()) << "a queued key";
}

TEST_F(PlannerEditorTest, WheelScrollsVertically) {
  // A wheel delta of -120 scrolls offsetY by -30, and offsetX is unchanged.
  editor.wheel(500, 500, -120);
  EXPECT_EQ(plan.offsetY, -30);
  EXPECT_EQ(plan.offsetX, 0);
  click({a->x + 30, a->y - 30 + 5});
  EXPECT_EQ(editor.marks().selectedHandlers.size(), 1u) << "hit tests follow the offset";
}

}  // namespace

TEST_F(PlannerEditorTest, AQuickDragMovesToWhereItWasReleased) {
  // A busy window may deliver one motion, then the release somewhere else.
  press({130, 105});
  // Only one motion arrives, so the release point decides where A ends: 100 + (230 - 130) = 200
  // and 100 + (155 - 105) = 150.
  move({131, 106});
  release({230, 155});
  EXPECT_EQ(a->x, 200);
  EXPECT_EQ(a->y, 150);
  // The same holds for scrolling: the offsets take the full movement to the release point, 20 and
  // 10.
  press({700, 700});
  move({701, 701});
  release({720, 710});
  EXPECT_EQ(plan.offsetX, 20);
  EXPECT_EQ(plan.offsetY, 10);
}

TEST_F(PlannerEditorTest, AStreamEndsWhereItWasReleased) {
  const PlannerPoint output = at(a, a->inputs.size());
  press(output);
  move({output.x + 1, output.y});
  // The release on B's input creates the stream, even though no motion reached that input.
  release(at(b, 0));
  ASSERT_EQ(plan.streams().size(), 1u) << "released on b's input without a motion there";
  plan.disconnect(plan.streams().begin()->second);
  press(output);
  move(at(b, 0));
  // Passing over B's input and then releasing on the workspace creates no stream.
  release({700, 700});
  EXPECT_TRUE(plan.streams().empty()) << "moved onto b's input, released on the workspace";
}

TEST_F(PlannerEditorTest, AKeyReleasedBeforeTheTickStillCounts) {
  click({a->x + 30, a->y + 5});
  // A press and release that both come before the tick still count as one key, handled at the
  // tick.
  editor.keyDown(PlannerEditor::kDeleteKey);
  editor.keyUp(PlannerEditor::kDeleteKey);
  editor.tick(false);
  EXPECT_EQ(plan.handlers().size(), 5u) << "the pointer was outside";
  click({a->x + 30, a->y + 5});
  editor.keyDown(PlannerEditor::kDeleteKey);
  editor.keyUp(PlannerEditor::kDeleteKey);
  editor.tick(true);
  EXPECT_EQ(plan.handlers().size(), 4u);
  // Once handled, the key does not act again at a later tick.
  editor.tick(true);
  EXPECT_EQ(plan.handlers().size(), 4u) << "once";
}

TEST_F(PlannerEditorTest, AShiftDragSelectsTheBoxesItCoversAndTheyMoveTogether) {
  // From left of A to between P and B: covers A and P.
  editor.mouse(EVENT_LEFT_DOWN, 90, 90, true);
  move({91, 91});
  move({400, 150});
  EXPECT_TRUE(editor.marks().selectingArea);
  EXPECT_EQ(plan.offsetX, 0) << "the workspace stays";
  release({400, 150});
  EXPECT_FALSE(editor.marks().selectingArea);
  EXPECT_EQ(editor.marks().selectedHandlers, (std::set<const ZarnHandler*>{a, p}));
  EXPECT_TRUE(a->selected);

  // Dragging one selected box moves every selected box by the same 50 and 20.
  drag({a->x + 30, a->y + 5}, {a->x + 80, a->y + 25});
  EXPECT_EQ(a->x, 150);
  EXPECT_EQ(a->y, 120);
  EXPECT_EQ(p->x, 350);
  EXPECT_EQ(p->y, 120);
  EXPECT_EQ(b->x, 300) << "not selected";

  // A single undo restores both boxes, so the group move counts as one undo step.
  editor.undo();
  EXPECT_EQ(a->x, 100);
  EXPECT_EQ(p->x, 300);
  EXPECT_EQ(p->y, 100);
}
