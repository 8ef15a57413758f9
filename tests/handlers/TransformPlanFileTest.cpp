/*
 * Builds a six-handler plan in code, saves it to a plan file, loads that file into a fresh plan,
 * and checks the loaded plan. The handlers are a random network chained through removal, sorting
 * and line labels, plus a user vector and a slider. After loading, it checks the handler and
 * stream counts and each handler's parameters, then runs the plan and inspects each handler's
 * first output. The write happens in an inner scope, so the written plan is destroyed before the
 * second plan reads the file. Handlers are looked up by their position in the order they were
 * added, counting from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestNetworks.h"
#include "framework/HeadlessQuickIntArray.h"
#include "framework/HeadlessSlider.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "handlers/parameters/ZarnUserDefinedVector.h"
#include "handlers/transforms/RemoveFromNetwork.h"
#include "handlers/transforms/SortLines.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/StateEvent.h"
#include "tests/TempDir.h"
#include "tests/support/PlanHandler.h"

namespace {
class LoggingPlan : public AnalysisPlan {
 public:
  // Uses the shared handler registry so that handlers named in the plan file can be recreated on
  // read.
  LoggingPlan() : AnalysisPlan(handlerRegistry()) {}
  // Collects all log text in narrow form so the test can search it after the run for the
  // generating and completion messages.
  void log(const std::wstring& message) override { logged += toNarrow(message); }
  std::string logged;
};

// Wraps each raw ZarnObject in a unique_ptr, so the context owns the parameters. The registry
// creates the handler with that context. The plan then takes the handler, and the caller keeps a
// reference to it.
ZarnHandler& add(AnalysisPlan& plan, int type,
                 std::vector<std::pair<std::wstring, ZarnObject*>> values = {}) {
  auto context = std::make_unique<HandlerContext>();
  for (const auto& [key, object] : values) context->setParameter(key, std::unique_ptr<ZarnObject>(object));
  auto handler = handlerRegistry().createHandler(&plan, std::move(context), type, 10, 20);
  // The reference is taken before release(), because release() leaves the unique_ptr empty. The
  // object itself lives on inside the plan.
  ZarnHandler& result = *handler;
  plan.registerHandler(handler.release());
  return result;
}

void join(AnalysisPlan& plan, ZarnHandler& from, ZarnHandler& to) {
  // Joins output pin 0 of one handler to input pin 0 of the next through a new stream handed to
  // the plan.
  plan.connect(std::make_unique<Stream>(&plan), &from, &to, 0, 0);
}

}  // namespace

// Random network -> remove repeated lines (count) -> sort descending -> line labels, a user vector and a
// slider: written to a plan file, read back with their parameters, and run.
TEST(TransformPlanFile, ParametersSurviveThePlanFileAndThePlanRuns) {
  TempDir dir;
  // The file lives inside the TempDir, so it goes away with the folder at the end of the test.
  const std::string file = dir.path("transforms.xap");
  {
    LoggingPlan plan;
    ZarnHandler& random = add(plan, HT_GENERATE_RANDOM_NETWORK);
    ZarnHandler& remove =
        add(plan, HT_REMOVE_FROM_NETWORK, {{L"OPTION", new SimpleInt(2)}, {L"SUB_OPTION", new SimpleInt(1)}});
    ZarnHandler& sort = add(plan, HT_SORT_LINES, {{L"OPTION", new SimpleInt(1)}});
    ZarnHandler& labels = add(plan, HT_LINE_LABELS_FROM_ENDINGS);
    join(plan, random, remove);
    join(plan, remove, sort);
    join(plan, sort, labels);
    add(plan, HT_USER_DEFINED_VECTOR, {{L"VEC", vectorOf<VectorInt>(std::vector<int>{4, 7}).release()}});
    add(plan, HT_DOUBLE_SLIDER_PARAMETER,
        {{L"MIN", new SimpleDouble(0.0)},
         {L"MAX", new SimpleDouble(50.0)},
         {L"DEFAULT", new SimpleDouble(10.0)},
         {L"STEPS", new SimpleInt(1000)},
         {L"VALUE", new SimpleDouble(25.0)}});
    // Writing happens before the inner plan leaves scope. Only the file carries the handlers into
    // the second plan.
    plan.writePlan(toWide(file));
  }

  LoggingPlan plan;
  plan.readPlan(toWide(file));
  // ASSERT rather than EXPECT, because the lookups below would fail on a plan with fewer handlers.
  ASSERT_EQ(plan.handlers().size(), 6u);
  EXPECT_EQ(plan.streams().size(), 3u);
  EXPECT_EQ(handler<RemoveFromNetwork>(plan, 2).option(), 2);
  EXPECT_EQ(handler<RemoveFromNetwork>(plan, 2).subOption(), 1);
  EXPECT_EQ(handler<SortLines>(plan, 3).option(), 1);
  EXPECT_EQ(dynamic_cast<HeadlessQuickIntArray&>(handler<ZarnUserDefinedVector>(plan, 5).list()).rows(),
            (std::vector<std::wstring>{L"4", L"7"}));
  // With 1000 steps over 0 to 50, the saved value 25 lies halfway along, so the slider sits at
  // step 25 / 50 * 1000 = 500.
  EXPECT_EQ(dynamic_cast<HeadlessSlider&>(handler<ZarnDoubleSliderParameter>(plan, 6).slider()).position(),
            500);

  plan.postEvent(EVENT_RUN);
  // At most 20 ticks, so a plan that never becomes idle ends the test instead of hanging it.
  for (int tick = 0; tick < 20 && !plan.isIdle(); ++tick) plan.postEvent(EVENT_TICK);
  EXPECT_NE(plan.logged.find("Generating network...\n"), std::string::npos);
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;

  const auto& sorted = dynamic_cast<const Network&>(*plan.handlers().at(3)->outputs[0].data);
  const std::vector<LineSpec> lines = linesOf(sorted);
  ASSERT_GE(lines.size(), 1000u);
  // Each key must be strictly greater than the next, so equal keys would fail as well as any
  // ascending pair.
  for (size_t i = 1; i < lines.size(); ++i) ASSERT_GT(lines[i - 1].key(), lines[i].key()) << i;
  for (const LineSpec& l : lines) ASSERT_EQ(l.weight, 1.0) << l;
  const auto& names = dynamic_cast<const VectorString&>(*plan.handlers().at(4)->outputs[0].data);
  // The label handler must give one name per line of the sorted network.
  EXPECT_EQ(names.size(), static_cast<int>(lines.size()));
  EXPECT_EQ(names[1], L"-");
  EXPECT_EQ(valuesOf(dynamic_cast<const VectorInt&>(*plan.handlers().at(5)->outputs[0].data)),
            (std::vector<int>{4, 7}));
  EXPECT_EQ(dynamic_cast<const SimpleDouble&>(*plan.handlers().at(6)->outputs[0].data).value, 25.0);
}
