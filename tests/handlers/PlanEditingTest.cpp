/*
 * Drives a PlannerEditor over the karate plan from test data with simulated mouse and key input,
 * checking undo and redo of deletes, moves, definition edits and parameter changes, creation from
 * the catalogue, and copy and paste within and between plans. The text from planText() is the
 * snapshot compared before and after each edit. The last test runs an example plan and checks that
 * undoing a delete or paste leaves the published outputs of untouched handlers as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/HandlerCatalogue.h"
#include "framework/HandlerContext.h"
#include "framework/HeadlessSlider.h"
#include "framework/ParameterContainer.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "framework/definitions/DoubleSliderDefinition.h"
#include "handlers/HandlerRegistry.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/HandlerDefinition.h"
#include "plan/PlannerEditor.h"
#include "plan/PlannerView.h"
#include "plan/StateEvent.h"
#include "tests/TempDir.h"

namespace {

class FixedMeasure : public TextMeasure {
 public:
  // Every character is 6 pixels wide and every text 13 high, e.g. "Threshold" measures 54 by 13,
  // so layout does not depend on fonts.
  TextExtent extent(const std::wstring& text) const override {
    return {6 * static_cast<int>(text.size()), 13};
  }
};

class CountingView : public PlannerView {
 public:
  // Counts the notifications, so tests can check how often the editor reports replaced handlers.
  void handlersReplaced() override { ++replaced; }
  int replaced = 0;
};

// The karate plan in an editor with a fixed text measure.
class PlanEditingTest : public testing::Test {
 protected:
  // Runs after all members are built; the editor already holds plan, machine, measure and view,
  // which is why it is declared after them.
  PlanEditingTest() {
    plan.readPlan(std::wstring(L"" ZARNEX_SOURCE_DIR "/tests/data/karate-savers.xap"));
  }

  ZarnHandler& handler(int id) { return *plan.handlers().at(id); }
  void click(const ZarnHandler& h) {
    // Presses and releases at 30 right and 8 down from the handler's x,y.
    editor.mouse(EVENT_LEFT_DOWN, h.x + 30, h.y + 8);
    editor.mouse(EVENT_LEFT_UP, h.x + 30, h.y + 8);
  }
  void drag(const ZarnHandler& h, int dx, int dy) {
    const int x = h.x + 30, y = h.y + 8;
    editor.mouse(EVENT_LEFT_DOWN, x, y);
    editor.mouse(EVENT_MOTION, x + 1, y + 1);
    editor.mouse(EVENT_MOTION, x + dx, y + dy);
    editor.mouse(EVENT_LEFT_UP, x + dx, y + dy);
  }
  void pressDelete() {
    // Each key change is followed by tick(true), so the press and the release are handled on
    // separate ticks.
    editor.keyDown(PlannerEditor::kDeleteKey);
    editor.tick(true);
    editor.keyUp(PlannerEditor::kDeleteKey);
    editor.tick(true);
  }

  AnalysisPlan plan{handlerRegistry()};
  std::unique_ptr<StateMachine> machine = PlannerEditor::buildMachine();
  FixedMeasure measure;
  CountingView view;
  PlannerEditor editor{plan, *machine, measure, view, [] { return 0LL; }};
};

TEST_F(PlanEditingTest, UndoingADeleteGivesBackTheSamePlan) {
  const std::string original = plan.planText();
  click(handler(2));  // link clustering: six streams
  pressDelete();
  ASSERT_EQ(plan.handlers().count(2), 0u);
  const std::string deleted = plan.planText();
  EXPECT_EQ(plan.streams().size(), 6u);

  editor.undo();
  EXPECT_EQ(plan.planText(), original) << "the handler is back under its id, with its context and streams";
  EXPECT_EQ(view.replaced, 1);
  editor.redo();
  EXPECT_EQ(plan.planText(), deleted);
  editor.undo();
  EXPECT_EQ(plan.planText(), original);
  // The plan stays modified even after undoing back to the text it was read with.
  EXPECT_TRUE(plan.modified());
}

TEST_F(PlanEditingTest, UndoAndRedoWalkMovesAndEditsInOrder) {
  const std::string original = plan.planText();
  drag(handler(7), 100, 50);
  // The drag of 100,50 moves handler 7 to 540,250, so it started at 440,200.
  EXPECT_EQ(handler(7).x, 540);
  EXPECT_EQ(handler(7).y, 250);
  const std::string moved = plan.planText();
  click(handler(9));
  pressDelete();
  const std::string deleted = plan.planText();

  // Undo walks back the delete first, then the move; the history holds only these two edits.
  editor.undo();
  EXPECT_EQ(plan.planText(), moved);
  editor.undo();
  EXPECT_EQ(plan.planText(), original);
  editor.undo();  // nothing left to undo
  EXPECT_EQ(plan.planText(), original);
  // Redo replays in the original order: the move, then the delete.
  editor.redo();
  EXPECT_EQ(handler(7).x, 540);
  editor.redo();
  EXPECT_EQ(plan.planText(), deleted);

  editor.undo();
  drag(handler(1), 10, 10);  // a new edit drops what could be redone
  const std::string latest = plan.planText();
  // The delete of handler 9 can no longer be redone.
  editor.redo();
  EXPECT_EQ(plan.planText(), latest);
}

TEST_F(PlanEditingTest, NewHandlerFromTheCatalogue) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  plan.offsetX = 30;
  plan.offsetY = -20;
  // Catalogue entry 16 opens a definition for a new double slider.
  HandlerDefinition definition(plan, catalogue, 16);
  EXPECT_EQ(definition.title(), L"New Slider parameter (double)");
  EXPECT_EQ(definition.description, L"Slider parameter (double)");
  EXPECT_STREQ(definition.acceptLabel(), L"Add");
  auto& slider = dynamic_cast<DoubleSliderDefinition&>(definition.model());
  EXPECT_EQ(slider.minText, L"-1.000000");
  slider.defaultText = L"1.5";
  // accepts() refuses a default of 1.5; 0.25 is taken below.
  EXPECT_FALSE(slider.accepts());
  slider.defaultText = L"0.25";
  definition.description = L"Weight";
  definition.pinParameters = true;

  const size_t before = plan.handlers().size();
  // Accept adds the handler under the next free id, 11, with the edited description, pin flag and
  // default value.
  ZarnHandler& created = definition.accept();
  EXPECT_EQ(plan.handlers().size(), before + 1);
  EXPECT_EQ(plan.handlerId(&created), 11);
  EXPECT_EQ(created.x, 70);
  EXPECT_EQ(created.y, 120);
  EXPECT_EQ(created.description, L"Weight");
  EXPECT_TRUE(created.pinParameters);
  EXPECT_EQ(created.context()->parameter<SimpleDouble>(L"DEFAULT")->value, 0.25);
}

TEST_F(PlanEditingTest, ATypeWithoutAClassLeavesThePlanUnchanged) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  const std::string original = plan.planText();
  HandlerDefinition definition(plan, catalogue, 38);  // "Degree Partition"
  EXPECT_EQ(definition.title(), L"New Degree Partition");
  // accept() throws ZarnException with "Unknown ID!" for a type the registry has no class for, and
  // the plan text must stay as it was.
  try {
    definition.accept();
    FAIL() << "accepted a type without a class";
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "Unknown ID!");
  }
  EXPECT_EQ(plan.planText(), original);
}

TEST_F(PlanEditingTest, EditingADefinitionIsUndone) {
  const std::string original = plan.planText();
  HandlerDefinition definition(plan, handler(4));  // the threshold slider
  EXPECT_EQ(definition.title(), L"Edit Threshold");
  EXPECT_STREQ(definition.acceptLabel(), L"Accept");
  auto& slider = dynamic_cast<DoubleSliderDefinition&>(definition.model());
  EXPECT_EQ(slider.stepsText, L"1000");
  slider.stepsText = L"10";
  definition.description = L"Cut";
  // Wrapping accept() in history().record makes the definition change one undoable edit.
  editor.history().record([&] { definition.accept(); });
  EXPECT_EQ(handler(4).description, L"Cut");
  EXPECT_EQ(handler(4).context()->parameter<SimpleInt>(L"STEPS")->value, 10);
  editor.undo();
  EXPECT_EQ(plan.planText(), original);
}

// Parameter changes are edits to undo; the changes of one gesture on one
// widget are one edit.
TEST_F(PlanEditingTest, ParameterChangesAreUndoneGestureByGesture) {
  // The slider of the threshold as it is now: an undo gives the handler new widgets.
  auto move = [&](int position) {
    // recordParameter files the slider move as an edit of handler 4; moves before endGesture()
    // merge into the same edit.
    auto& slider = dynamic_cast<HeadlessSlider&>(*handler(4).parameterContainers().front()->widget());
    editor.history().recordParameter(&handler(4), [&] { slider.moveTo(position); });
  };
  const std::string original = plan.planText();
  move(100);
  move(200);  // the same drag
  const std::string dragged = plan.planText();
  // Ending the gesture closes the edit holding the moves to 100 and 200, so the next move starts a
  // new one.
  editor.history().endGesture();
  move(300);  // a second drag
  // Position 300 gives VALUE 0.3, as 200 gives 0.2.
  EXPECT_EQ(handler(4).context()->parameter<SimpleDouble>(L"VALUE")->value, 0.3);

  editor.undo();
  EXPECT_EQ(plan.planText(), dragged);
  EXPECT_EQ(handler(4).context()->parameter<SimpleDouble>(L"VALUE")->value, 0.2);
  editor.undo();
  EXPECT_EQ(plan.planText(), original);
  editor.redo();
  EXPECT_EQ(plan.planText(), dragged);
  // An edit of another handler between moves closes the gesture, so move(400) stands alone and one
  // undo returns VALUE to 0.2.
  drag(handler(1), 10, 10);
  move(400);  // after another edit: an edit of its own
  editor.undo();
  EXPECT_EQ(handler(4).context()->parameter<SimpleDouble>(L"VALUE")->value, 0.2);
}

TEST_F(PlanEditingTest, CopiedHandlersKeepTheStreamsAmongThem) {
  // Copies handlers 2, 3 and 7 as text and pastes them shifted by 20,20; pasted[0] is the copy of
  // handler 2, under id 11.
  const std::string text = plan.handlersText({&handler(2), &handler(3), &handler(7)});
  const std::vector<ZarnHandler*> pasted = plan.pasteHandlers(text, 20, 20);
  ASSERT_EQ(pasted.size(), 3u);
  EXPECT_EQ(plan.handlerId(pasted[0]), 11);
  EXPECT_EQ(pasted[0]->description, L"Link clustering trivial");
  EXPECT_EQ(pasted[0]->x, handler(2).x + 20);
  EXPECT_EQ(pasted[2]->context()->parameter<SimpleString>(L"PATH")->value, L"out-karate-links.hie");
  size_t among = 0;
  // Counts streams from the copy of 2 into the copies of 3 or 7; only streams with both ends among
  // the copied handlers come along.
  for (const auto& [id, stream] : plan.streams())
    among += &stream->sourcePin().handler() == pasted[0] &&
             (&stream->sinkPin().handler() == pasted[1] || &stream->sinkPin().handler() == pasted[2]);
  EXPECT_EQ(among, 2u) << "2>3 and 2>7 come along; the loader's stream into 2 does not";
  EXPECT_EQ(plan.streams().size(), 14u);
}

TEST_F(PlanEditingTest, PasteIntoAnotherPlanIsOneEditToUndo) {
  click(handler(4));
  // The copied text of handler 4 goes into a second, empty plan with its own editor, sharing the
  // state machine and text measure.
  const std::string copied = editor.copySelection();
  AnalysisPlan other{handlerRegistry()};
  CountingView otherView;
  PlannerEditor otherEditor{other, *machine, measure, otherView, [] { return 0LL; }};
  otherEditor.paste(copied);
  ASSERT_EQ(other.handlers().size(), 1u);
  ZarnHandler& pasted = *other.handlers().begin()->second;
  EXPECT_EQ(pasted.description, L"Threshold");
  EXPECT_EQ(pasted.y, handler(4).y + PlannerEditor::kPasteShift);
  EXPECT_EQ(otherEditor.marks().selectedHandlers.count(&pasted), 1u) << "the pasted handlers are selected";
  otherEditor.undo();
  EXPECT_TRUE(other.handlers().empty());
  // Text that is not a plan is ignored: nothing is added and nothing is thrown.
  otherEditor.paste("not a plan");
  EXPECT_TRUE(other.handlers().empty());
}

// An undone delete or paste touches only the handlers it brings back or takes
// away: the others keep the data they published and their current marks.
TEST(PlanUndo, KeepsTheResultsOfTheHandlersItDoesNotTouch) {
  // The example plan and its network are copied into a temporary directory, so the plan is read
  // from and run there.
  TempDir dir;
  for (const char* file : {"karate-link-communities.xap", "karate.net"})
    std::filesystem::copy(std::string(ZARNEX_SOURCE_DIR "/examples/") + file, dir.path(file));
  AnalysisPlan plan{handlerRegistry()};
  plan.readPlan(std::wstring(toWide(dir.path("karate-link-communities.xap"))));
  std::unique_ptr<StateMachine> machine = PlannerEditor::buildMachine();
  FixedMeasure measure;
  CountingView view;
  PlannerEditor editor{plan, *machine, measure, view, [] { return 0LL; }};
  // Posts a run, then ticks until the plan is idle, failing after 100000 ticks.
  auto run = [&] {
    plan.postEvent(EVENT_RUN);
    for (int i = 0; i < 100000 && !plan.isIdle(); ++i) plan.postEvent(EVENT_TICK);
    ASSERT_TRUE(plan.isIdle());
  };
  const struct {
    const char* edit;
    std::function<void()> apply;
  } rows[] = {
      {"delete", [&] {
         ZarnHandler& saver = *plan.handlers().at(9);
         editor.mouse(EVENT_LEFT_DOWN, saver.x + 30, saver.y + 8);
         editor.mouse(EVENT_LEFT_UP, saver.x + 30, saver.y + 8);
         editor.keyDown(PlannerEditor::kDeleteKey);
         editor.tick(true);
         editor.keyUp(PlannerEditor::kDeleteKey);
         editor.tick(true);
         ASSERT_EQ(plan.handlers().count(9), 0u);
       }},
      {"paste", [&] { editor.paste(plan.handlersText({plan.handlers().at(2), plan.handlers().at(3)})); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edit);
    // Each row runs the plan first, so the outputs are current before the edit.
    run();
    // Keeps the address of the object each of handlers 1 to 6 published; the same address after
    // undo shows the object was not published again.
    std::map<int, const ZarnObject*> published;
    for (int id = 1; id <= 6; ++id) {
      const HandlerPin& out = plan.handlers().at(id)->outputs[0];
      ASSERT_FALSE(out.obsolete) << id;
      published[id] = out.data.get();
    }
    const std::string before = plan.planText();
    row.apply();
    editor.undo();
    EXPECT_EQ(plan.planText(), before);
    for (const auto& [id, data] : published) {
      SCOPED_TRACE(id);
      const HandlerPin& out = plan.handlers().at(id)->outputs[0];
      EXPECT_FALSE(out.obsolete);
      EXPECT_EQ(out.data.get(), data);
    }
  }
}

}  // namespace
