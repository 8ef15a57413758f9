/*
 * Tests the headless parameter widgets that handlers expose. The cases cover slider scaling
 * between values and integer positions, spinner bounds, the quick integer array and its
 * QuickIntRows model, path edits, selection-driven highlighting, and swapping the widget factory.
 * Widgets live in a ParameterContainer that a handler takes over through addParameterContainer.
 * Changes made the way a user makes them reach the handler's parametersChanged and bump the
 * owner's repaint count, which RecordingOwner tallies. Loading or setting values from code does
 * not bump it.
 */
#include <gtest/gtest.h>

#include "framework/HeadlessPath.h"
#include "framework/HeadlessQuickIntArray.h"
#include "framework/HeadlessSlider.h"
#include "framework/HeadlessSpinner.h"
#include "framework/HeadlessSpringEmbedPreview.h"
#include "framework/HeadlessWidgetFactory.h"
#include "framework/ParameterContainer.h"
#include "framework/QuickIntRows.h"
#include "model/Exceptions.h"
#include "model/TypedVectors.h"
#include "tests/framework/RecordingOwner.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// A value source whose slider value becomes its output, the way parameter
// source handlers work.
class SliderSource : public Source {
 public:
  explicit SliderSource(ExecutionManagerInterface* owner) : Source(owner) {
    const ParameterWidgetFactory& factory = ParameterWidgetFactory::instance();
    auto container = factory.createContainer(owner);
    // The cast relies on the installed factory creating HeadlessSlider widgets. The pointer stays
    // valid after the container is moved in, because the container owns the widget.
    slider = static_cast<HeadlessSlider*>(&factory.createSlider(*container, L"Value:"));
    addParameterContainer(std::move(container));
    // With these settings the slider starts at position 5, as
    // MovingASliderMarksTheDownstreamObsolete checks.
    slider->setup(0, 10, 0.0, 10.0, 5.0, 5.0);
  }
  void parametersChanged() override {
    // The slider value is truncated to int and becomes the output. Marking the outputs obsolete
    // makes the downstream handlers run again.
    value = static_cast<int>(slider->value());
    markOutputsObsolete(*this);
  }
  HeadlessSlider* slider;
};

// Records the shown changes its container reports.
class ShownRecorder : public HeadlessSpringEmbedPreview {
 public:
  using HeadlessSpringEmbedPreview::HeadlessSpringEmbedPreview;
  // Each call is appended, so the test can check the exact order of shown and hidden changes.
  void shownChanged(bool shown) override { changes.push_back(shown); }
  std::vector<bool> changes;
};

}  // namespace

TEST(SliderScale, MapsValuesToPositionsAndBack) {
  struct Case {
    const char* name;
    int decimals, steps;
    double min, max, value;
    int position;
    const wchar_t* text;
  };
  // Worked case: with 3 steps over 0..1, the value 0.5 gives 1.5, which truncates to position 1.
  // valueAt(1) is 1/3, shown as "0.33". Values outside the range clamp to position 0 or to the
  // last step. An empty range, or zero steps, gives position 0 and the minimum as text.
  const Case cases[] = {
      {"plain", 3, 1000, 0.0, 50.0, 10.0, 200, L"10.000"},
      {"truncated toward zero", 2, 3, 0.0, 1.0, 0.5, 1, L"0.33"},
      {"below the range", 1, 10, 0.0, 1.0, -4.0, 0, L"0.0"},
      {"above the range", 1, 10, 0.0, 1.0, 9.0, 10, L"1.0"},
      {"empty range", 1, 10, 2.0, 2.0, 2.0, 0, L"2.0"},
      {"no steps", 1, 0, 2.0, 4.0, 3.0, 0, L"2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliderScale scale;
    scale.setup(c.decimals, c.steps, c.min, c.max, c.min);
    EXPECT_EQ(scale.positionOf(c.value), c.position);
    EXPECT_EQ(scale.format(scale.valueAt(c.position)), c.text);
  }
  SliderScale scale;
  scale.setup(3, 1000, 0.0, 50.0, 10.0);
  // The last position maps exactly onto max, with no rounding drift.
  EXPECT_DOUBLE_EQ(scale.valueAt(1000), 50.0);
}

TEST(SliderScale, TypedValuesSnapToTheNearestStep) {
  struct Case {
    const char* name;
    int steps;
    double min, max, typed;
    int position;
  };
  // Unlike positionOf, nearestPosition rounds. 0.2496 over 1000 steps gives 249.6, which becomes
  // 250. 0.375 over 4 steps gives 1.5, which becomes 2. On the negative range, (-0.333 + 1) / 2 *
  // 100 = 33.35, which becomes 33.
  const Case cases[] = {
      {"on a step", 1000, 0.0, 1.0, 0.25, 250},
      {"just below a step", 1000, 0.0, 1.0, 0.2496, 250},
      {"just above a step", 1000, 0.0, 1.0, 0.2504, 250},
      {"halfway rounds up", 4, 0.0, 1.0, 0.375, 2},
      {"negative range", 100, -1.0, 1.0, -0.333, 33},
      {"below the range", 10, 0.0, 1.0, -5.0, 0},
      {"above the range", 10, 0.0, 1.0, 5.0, 10},
      {"no steps", 0, 0.0, 1.0, 0.7, 0},
      {"empty range", 10, 2.0, 2.0, 2.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliderScale scale;
    scale.setup(3, c.steps, c.min, c.max, c.min);
    EXPECT_EQ(scale.nearestPosition(c.typed), c.position);
  }
  SliderScale scale;
  scale.setup(2, 1000, -1.0, 1.0, 0.0);
  // Both bounds are formatted with the scale's decimals, here 2.
  EXPECT_EQ(scale.rangeText(), L"Range -1.00 to 1.00 in 1000 steps");
}

TEST(ParameterWidget, MovingASliderMarksTheDownstreamObsolete) {
  RecordingOwner owner;
  SliderSource source(&owner);
  Sink sink(&owner);
  owner.link(source, 0, sink, 0);
  // Executing produces the output, so it is no longer obsolete before the slider moves.
  source.execute();
  ASSERT_FALSE(source.outputs[0].obsolete);
  EXPECT_EQ(source.slider->position(), 5);

  // One user move marks the output obsolete and causes exactly one repaint. The text "8" has no
  // decimals because the slider was set up with 0.
  source.slider->moveTo(8);
  EXPECT_EQ(source.slider->valueText(), L"8");
  EXPECT_TRUE(source.outputs[0].obsolete);
  EXPECT_EQ(owner.repaints, 1);
  // The chain is run again so the sink receives the new value 8.
  source.prepareRun();
  source.execute();
  sink.execute();
  EXPECT_EQ(sink.received, std::vector<int>{8});

  // A position past the 10 steps clamps to 10.
  source.slider->moveTo(99);
  EXPECT_EQ(source.slider->position(), 10);
}

TEST(ParameterWidget, ChangeWithoutOwnerThrows) {
  ParameterContainer container;
  auto& spinner = container.emplaceWidget<HeadlessSpinner>(L"Value:");
  try {
    // The container has no owner handler, so a user change has nowhere to report and throws.
    spinner.change(3);
    FAIL() << "no exception";
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "Parameter owner is not specified!");
  }
}

TEST(ParameterWidget, SpinnerKeepsItsLowerBound) {
  RecordingOwner owner;
  NeverReady handler(&owner);
  auto container = std::make_unique<ParameterContainer>();
  auto& spinner = container->emplaceWidget<HeadlessSpinner>(L"Value:");
  handler.addParameterContainer(std::move(container));
  spinner.setup(0, L"of 4");
  // The spinner's lowest value is 1, and a change of -3 stays clamped there.
  EXPECT_EQ(spinner.value(), 1);
  EXPECT_EQ(spinner.text(), L"of 4");
  spinner.change(-3);
  EXPECT_EQ(spinner.value(), 1);
  spinner.change(3);
  EXPECT_EQ(spinner.value(), 3);
  // Both change calls count as repaints, including the one that was clamped.
  EXPECT_EQ(owner.repaints, 2);
}

TEST(ParameterWidget, QuickIntArrayRows) {
  RecordingOwner owner;
  NeverReady handler(&owner);
  auto container = std::make_unique<ParameterContainer>();
  auto& grid = container->emplaceWidget<HeadlessQuickIntArray>();
  handler.addParameterContainer(std::move(container));
  // VectorInt is indexed from 1, so a size of 2 holds elements [1] and [2].
  VectorInt values(2);
  values[1] = 4;
  values[2] = 7;
  grid.loadVector(values);
  EXPECT_EQ(grid.rows(), (std::vector<std::wstring>{L"4", L"7"}));
  auto back = grid.toVector();
  ASSERT_EQ(back->size(), 2);
  EXPECT_EQ((*back)[1], 4);
  EXPECT_EQ((*back)[2], 7);

  // Emptying a row deletes it. Row 1 then becomes the * row, so writing "2" there appends a row.
  // Writing "" into the * row after it changes nothing.
  grid.editCell(0, L"");
  EXPECT_EQ(grid.rows(), std::vector<std::wstring>{L"7"});
  grid.editCell(1, L"2");
  grid.editCell(2, L"");
  EXPECT_EQ(grid.rows(), (std::vector<std::wstring>{L"7", L"2"}));
  EXPECT_FALSE(grid.editCell(0, L"x"));
  EXPECT_EQ(grid.rows(), (std::vector<std::wstring>{L"7", L"2"}));
  grid.sort();
  EXPECT_EQ(grid.rows(), (std::vector<std::wstring>{L"2", L"7"}));
  grid.clearAll();
  EXPECT_EQ(grid.toVector()->size(), 0);
  // Only the delete, the append, sort and clearAll repaint. The empty * row and the refused "x" do
  // not, and neither does loadVector.
  EXPECT_EQ(owner.repaints, 4);
}

TEST(QuickIntRows, EditsFillAddDeleteOrRefuse) {
  struct Case {
    const char* name;
    int row;
    const wchar_t* text;
    QuickIntRows::Edit edit;
    std::vector<std::wstring> rows;
  };
  using E = QuickIntRows::Edit;
  // The * row is the index equal to the row count. Any index beyond it is ignored. A text is
  // accepted only if the whole of it is an integer that fits in int.
  const Case cases[] = {
      {"a number replaces a value", 0, L"-3", E::CHANGED, {L"-3", L"7"}},
      {"a number in the * row adds a row", 2, L"9", E::CHANGED, {L"4", L"7", L"9"}},
      {"emptying a row deletes it", 0, L"", E::CHANGED, {L"7"}},
      {"the * row left empty", 2, L"", E::UNCHANGED, {L"4", L"7"}},
      {"the same value again", 1, L"7", E::UNCHANGED, {L"4", L"7"}},
      {"letters", 0, L"abc", E::REFUSED, {L"4", L"7"}},
      {"a number with letters after it", 1, L"12a", E::REFUSED, {L"4", L"7"}},
      {"a fraction", 2, L"1.5", E::REFUSED, {L"4", L"7"}},
      {"beyond int", 0, L"99999999999", E::REFUSED, {L"4", L"7"}},
      {"a row past *", 3, L"5", E::UNCHANGED, {L"4", L"7"}},
  };
  VectorInt loaded(2);
  loaded[1] = 4;
  loaded[2] = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuickIntRows rows;
    rows.load(loaded);
    EXPECT_EQ(rows.edit(c.row, c.text), c.edit);
    EXPECT_EQ(rows.texts(), c.rows);
    EXPECT_EQ(rows.toVector()->size(), static_cast<int>(c.rows.size()));
  }
}

TEST(QuickIntRows, SortOrdersAscending) {
  QuickIntRows rows;
  // Each edit writes to the * row, which appends. Duplicates such as the two -1 values are kept.
  for (const wchar_t* text : {L"12", L"-1", L"7", L"-1", L"0"}) rows.edit(rows.size(), text);
  rows.sort();
  EXPECT_EQ(rows.texts(), (std::vector<std::wstring>{L"-1", L"-1", L"0", L"7", L"12"}));
  auto vector = rows.toVector();
  ASSERT_EQ(vector->size(), 5);
  EXPECT_EQ((*vector)[1], -1);
  EXPECT_EQ((*vector)[5], 12);
}

TEST(ParameterWidget, PathEditsNotifyButSettingDoesNot) {
  RecordingOwner owner;
  NeverReady handler(&owner);
  auto container = ParameterWidgetFactory::instance().createContainer(&owner);
  auto& path = static_cast<HeadlessPath&>(ParameterWidgetFactory::instance().createPath(
      *container, L"File:", L"Choose a file", L"*.net", PathDialog::OPEN_EXISTING));
  handler.addParameterContainer(std::move(container));
  // Setting the path from code does not count as a user change, so no repaint follows. edit does.
  path.setPath(L"a.net");
  EXPECT_EQ(owner.repaints, 0);
  path.edit(L"b.net");
  EXPECT_EQ(path.path(), L"b.net");
  EXPECT_EQ(owner.repaints, 1);
  EXPECT_EQ(path.dialog(), PathDialog::OPEN_EXISTING);
}

TEST(ParameterWidget, SelectionHighlightsAndShowsContainers) {
  NeverReady handler(nullptr);
  auto container = std::make_unique<ParameterContainer>();
  auto& widget = container->emplaceWidget<ShownRecorder>();
  // addParameterContainer returns the container it now holds and makes the handler its owner.
  ParameterContainer& held = handler.addParameterContainer(std::move(container));
  EXPECT_EQ(held.owner(), &handler);
  EXPECT_EQ(held.widget(), &widget);

  held.placeInPane(false);
  EXPECT_TRUE(held.placed());
  handler.setSelected(true);
  EXPECT_TRUE(held.highlighted());
  EXPECT_TRUE(held.shown());
  handler.setSelected(false);
  EXPECT_FALSE(held.highlighted());
  EXPECT_FALSE(held.shown());
  handler.pinParameters = true;
  handler.setSelected(false);
  EXPECT_TRUE(held.shown());
  // The first false comes from placeInPane(false). Selecting shows the container, and deselecting
  // hides it. With pinParameters set, deselecting shows it again.
  EXPECT_EQ(widget.changes, (std::vector<bool>{false, true, false, true}));
}

TEST(ParameterWidget, InstalledFactoryIsUsedUntilRestored) {
  class CountingFactory : public HeadlessWidgetFactory {
   public:
    explicit CountingFactory(int& count) : count_(count) {}
    std::unique_ptr<ParameterContainer> createContainer(ExecutionManagerInterface* plan) const override {
      ++count_;
      return HeadlessWidgetFactory::createContainer(plan);
    }

   private:
    int& count_;
  };
  int count = 0;
  ParameterWidgetFactory::install(std::make_unique<CountingFactory>(count));
  SliderSource first(nullptr);
  // Installing nullptr restores the default factory, so the second source is not counted. This
  // also keeps later tests from using a factory that refers to this test's local count.
  ParameterWidgetFactory::install(nullptr);
  SliderSource second(nullptr);
  EXPECT_EQ(count, 1);
}
