/*
 * These tests exercise the parameter handlers, random network generator, user-defined integer
 * vector, double slider, value selector and vector sort, through the PlanTest fixture with
 * headless widgets. Each run's log is compared with exact text. A widget action writes the
 * handler's context parameter and marks its consumers stale. Repeated runs show which handlers
 * keep their published output and which publish again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/HeadlessQuickIntArray.h"
#include "framework/HeadlessSlider.h"
#include "framework/HeadlessSpinner.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/parameters/GenerateRandomNetwork.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "handlers/parameters/ZarnSelectValue.h"
#include "handlers/parameters/ZarnSortVector.h"
#include "handlers/parameters/ZarnUserDefinedVector.h"

namespace {
// Every run in this file logs these three lines before the handler's own.
const std::string kPrepared = "Performing Analysis:\nStatic check...\nInitializing handlers...\n";

// A reference dynamic_cast throws std::bad_cast if the object is not a SimpleDouble.
double doubleValue(const ZarnObject* object) { return dynamic_cast<const SimpleDouble&>(*object).value; }
}  // namespace

using ParameterHandlers = PlanTest;

TEST_F(ParameterHandlers, RandomNetworkIsGrownOnceAndReused) {
  auto& generator = addHandler<GenerateRandomNetwork>();
  EXPECT_EQ(generator.handlerType(), HT_GENERATE_RANDOM_NETWORK);
  Probe& out = probe(generator);

  EXPECT_EQ(run(), kPrepared + "Generating network...\nExecuting...\n" + kCompleted);
  const Network& network = out.last<Network>();
  EXPECT_EQ(network.vertexCount, 1000);
  EXPECT_GE(network.lineCount, 1000);
  EXPECT_LE(network.lineCount, 1990);

  // On the second run the generator logs that it reuses its network, publishes nothing new, and
  // keeps the same output object.
  EXPECT_EQ(run(), kPrepared + "Using preloaded structure.\nExecuting...\n" + kCompleted);
  EXPECT_EQ(out.received.size(), 1u);
  EXPECT_EQ(generator.outputs[0].data.get(), &network);
}

TEST_F(ParameterHandlers, UserDefinedVectorPublishesTheList) {
  // contextWith supplies the VEC parameter, which the list shows one value per row.
  auto& user = addHandler<ZarnUserDefinedVector>(
      contextWith({{L"VEC", vectorOf<VectorInt>(std::vector<int>{4, 7}).release()}}));
  auto& list = dynamic_cast<HeadlessQuickIntArray&>(user.list());
  EXPECT_EQ(list.columnLabel(), L"Clusters:");
  EXPECT_EQ(list.rows(), (std::vector<std::wstring>{L"4", L"7"}));
  EXPECT_EQ(user.outputs[0].type, VECTORINT);
  Probe& out = probe(user);

  EXPECT_EQ(run(), kPrepared + "Executing...\n" + kCompleted);
  EXPECT_EQ(valuesOf(out.last<VectorInt>()), (std::vector<int>{4, 7}));
  EXPECT_EQ(run(), kPrepared + "Using previously constructed vector.\nExecuting...\n" + kCompleted);
  EXPECT_EQ(out.received.size(), 1u);

  // Row 2 is one past the two existing rows, so the edit appends 9 to the context vector.
  list.editCell(2, L"9");
  EXPECT_EQ(valuesOf(*user.context()->parameter<VectorInt>(L"VEC")), (std::vector<int>{4, 7, 9}));
  EXPECT_TRUE(out.stale());
  run();
  EXPECT_EQ(valuesOf(out.last<VectorInt>()), (std::vector<int>{4, 7, 9}));

  // Clearing the list empties both the context parameter and the next published vector.
  list.clearAll();
  run();
  EXPECT_EQ(out.last<VectorInt>().size(), 0);
  EXPECT_EQ(user.context()->parameter<VectorInt>(L"VEC")->size(), 0);
}

TEST_F(ParameterHandlers, NewUserDefinedVectorIsEmpty) {
  // Without a context the handler creates an empty VEC and exactly one parameter container that it
  // owns.
  auto& user = addHandler<ZarnUserDefinedVector>(nullptr);
  ASSERT_NE(user.context()->parameter<VectorInt>(L"VEC"), nullptr);
  EXPECT_EQ(user.context()->parameter<VectorInt>(L"VEC")->size(), 0);
  EXPECT_TRUE(dynamic_cast<HeadlessQuickIntArray&>(user.list()).rows().empty());
  EXPECT_EQ(user.parameterContainers().size(), 1u);
  EXPECT_EQ(user.parameterContainers()[0]->owner(), &user);
}

TEST_F(ParameterHandlers, SliderPublishesItsValueWhenMoved) {
  auto& slider = addHandler<ZarnDoubleSliderParameter>(contextWith({{L"MIN", new SimpleDouble(0.0)},
                                                                    {L"MAX", new SimpleDouble(50.0)},
                                                                    {L"DEFAULT", new SimpleDouble(10.0)},
                                                                    {L"STEPS", new SimpleInt(1000)}}));
  EXPECT_EQ(slider.handlerType(), HT_DOUBLE_SLIDER_PARAMETER);
  auto& widget = dynamic_cast<HeadlessSlider&>(slider.slider());
  EXPECT_EQ(widget.caption(), L"Value:");
  EXPECT_EQ(slider.context()->parameter<SimpleDouble>(L"VALUE")->value, 10.0);
  // With MIN 0, MAX 50 and 1000 steps, DEFAULT 10 sits at 10 / 50 * 1000 = 200.
  EXPECT_EQ(widget.position(), 200);
  EXPECT_EQ(widget.valueText(), L"10.00000");
  Probe& out = probe(slider);

  EXPECT_EQ(run(), kPrepared + "Executing...\n" + kCompleted);
  EXPECT_EQ(doubleValue(out.received.back()), 10.0);
  const ZarnObject* first = slider.outputs[0].data.get();
  run();
  EXPECT_EQ(slider.outputs[0].data.get(), first) << "no change, nothing new published";
  EXPECT_EQ(out.received.size(), 1u);

  // Position 1000 maps to 0 + 1000 / 1000 * 50 = 50.
  widget.moveTo(1000);
  EXPECT_EQ(slider.context()->parameter<SimpleDouble>(L"VALUE")->value, 50.0);
  EXPECT_TRUE(out.stale());
  run();
  EXPECT_EQ(doubleValue(out.received.back()), 50.0);

  // Moved to where it was: the run still ends, and downstream gets the same value again.
  widget.moveTo(1000);
  EXPECT_EQ(run(), kPrepared + "Executing...\n" + kCompleted);
  // Three receipts: the first run, the run after the first move, and the run after the repeated
  // move.
  EXPECT_EQ(out.received.size(), 3u);
  EXPECT_EQ(doubleValue(out.received.back()), 50.0);
}

TEST_F(ParameterHandlers, SliderWithoutDefaultOrValue) {
  auto& slider = addHandler<ZarnDoubleSliderParameter>(nullptr);
  EXPECT_EQ(slider.context()->parameter<SimpleDouble>(L"VALUE")->value, 0.0);
  EXPECT_EQ(dynamic_cast<HeadlessSlider&>(slider.slider()).position(), 50);
}

TEST_F(ParameterHandlers, ValueSelectorPicksAnElement) {
  ObjectSource& vec = source(vectorOf<VectorDouble>(std::vector<double>{2.5, 7.0, 1.25}).release());
  auto& select = addHandler<ZarnSelectValue>();
  EXPECT_EQ(select.handlerType(), HT_SELECT_VALUE);
  // ID starts at 1, and the spinner shows "?" until a run has read a vector.
  EXPECT_EQ(select.context()->parameter<SimpleInt>(L"ID")->value, 1);
  auto& spinner = dynamic_cast<HeadlessSpinner&>(select.spinner());
  EXPECT_EQ(spinner.caption(), L"Value:");
  EXPECT_EQ(spinner.text(), L"?");
  Stream* input = join(vec, select);
  Probe& out = probe(select);

  EXPECT_EQ(run(), kPrepared + "Executing...\n" + kCompleted);
  EXPECT_EQ(doubleValue(out.received.back()), 2.5);
  EXPECT_EQ(spinner.text(), L"2.50000");
  run();
  EXPECT_EQ(out.received.size(), 2u) << "the selector publishes on every run";

  // With ID 5 and three elements, the run gives the last element, 1.25.
  spinner.change(5);
  EXPECT_EQ(select.context()->parameter<SimpleInt>(L"ID")->value, 5);
  EXPECT_TRUE(out.stale());
  run();
  EXPECT_EQ(doubleValue(out.received.back()), 1.25);
  EXPECT_EQ(spinner.text(), L"1.25000");

  // Disconnecting the input sets ID and the spinner back to 1 and the text back to "?".
  plan.disconnect(input);
  EXPECT_EQ(select.context()->parameter<SimpleInt>(L"ID")->value, 1);
  EXPECT_EQ(spinner.value(), 1);
  EXPECT_EQ(spinner.text(), L"?");
}

TEST_F(ParameterHandlers, ValueSelectorFailures) {
  struct Row {
    std::vector<double> values;
    int id;
    std::string message;
  } rows[] = {
      {{}, 1, "Value selector: the input vector is empty"},
      {{1.0, 2.0}, 0, "Value selector: ID 0 is below 1"},
      {{1.0, 2.0}, -4, "Value selector: ID -4 is below 1"},
  };
  // Each row removes its handlers at the end, so the next row starts from the same plan.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    ObjectSource& vec = source(vectorOf<VectorDouble>(row.values).release());
    auto& select = addHandler<ZarnSelectValue>(contextWith({{L"ID", new SimpleInt(row.id)}}));
    join(vec, select);
    EXPECT_EQ(run(), kPrepared + "Executing...\nExecution error (handler 30): " + row.message +
                         "!\nAnalysis terminated by error (0.000 seconds)!\n");
    plan.removeHandler(&select);
    plan.removeHandler(&vec);
  }
}

TEST_F(ParameterHandlers, SortVector) {
  // NaN never equals itself, so the check below accepts a NaN in the result only where the
  // expected value is NaN.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    std::vector<double> values, sorted;
  } rows[] = {
      {{3.0, -1.0, 2.0}, {-1.0, 2.0, 3.0}},
      {{}, {}},
      {{nan, 1.0, -inf, nan, 0.5}, {-inf, 0.5, 1.0, nan, nan}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.values));
    ObjectSource& vec = source(vectorOf<VectorDouble>(row.values).release());
    auto& sort = addHandler<ZarnSortVector>();
    join(vec, sort);
    Probe& out = probe(sort);
    EXPECT_EQ(run(), kPrepared + "Executing...\n" + kCompleted);
    const std::vector<double> sorted = valuesOf(out.last<VectorDouble>());
    ASSERT_EQ(sorted.size(), row.sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
      EXPECT_TRUE(sorted[i] == row.sorted[i] || (std::isnan(sorted[i]) && std::isnan(row.sorted[i]))) << i;
    // The probe is removed too, so no handler from this row stays in the plan.
    for (ZarnHandler* h : std::vector<ZarnHandler*>{&out, &sort, &vec}) plan.removeHandler(h);
  }
}
