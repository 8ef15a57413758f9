/*
 * Drives the spring embedder handler inside a plan: its sliders and context defaults, a layout
 * sliced into one iteration per step, progress reports, and inputs that arrive late, are replaced
 * or never arrive. It also covers stop, pause and resume, agreement between the device and CPU
 * layouts, the MODEL key, and a loader, embedder and saver chain. The SpringEmbedderPlan fixture
 * sets the program root before each test. It builds each embedder with USE_GPU false unless a test
 * sets the parameter later. SilentSource and RepublishingSource are small handlers that feed the
 * embedder an input that never comes or that changes mid-run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlanHarness.h"
#include "framework/HeadlessSlider.h"
#include "framework/HeadlessSpringEmbedPreview.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/layout/SpringEmbedder.h"
#include "handlers/layout/engine/CpuRepulsion.h"
#include "handlers/layout/engine/ElectricalLayout.h"
#include "handlers/layout/engine/SpringLayout.h"
#include "handlers/structure/ZarnStructureLoader.h"
#include "handlers/structure/ZarnStructureSaver.h"
#include "io/ProgramRoot.h"
#include "io/StructureReader.h"
#include "model/Network.h"
#include "tests/TempDir.h"
#include "tests/handlers/LayoutTestSupport.h"
#include "tests/support/RecordingProgress.h"

namespace {

// The order follows slider indices 0..4, so kKeys[i] is the context key behind slider i.
const ContextKey<SimpleDouble>* const kKeys[] = {&SpringEmbedder::kTemperature, &SpringEmbedder::kAttraction,
                                                 &SpringEmbedder::kRepulsion, &SpringEmbedder::kStepFactor,
                                                 &SpringEmbedder::kMinMaxDisplacement};

double contextDouble(const ZarnHandler& handler, const wchar_t* key) {
  return handler.context()->parameter<SimpleDouble>(key)->value;
}

// A grid with distinct coordinates, so that any move shows.
Network* placedGrid(int rows, int columns) {
  auto network = layout_test::grid(rows, columns);
  for (int v = 1; v <= network->vertexCount; ++v) {
    // x is the column and y the row; for example, with 9 columns vertex 11 is at (1, 1).
    network->x->element(v) = float((v - 1) % columns);
    network->y->element(v) = float((v - 1) / columns);
    // A z of 1 lets a non-spatial layout be seen resetting z to 0.
    network->z->element(v) = 1.0f;
  }
  return network.release();
}

// Reports done without ever publishing.
class SilentSource : public ZarnHandler {
 public:
  explicit SilentSource(ExecutionManagerInterface* owner)
      : ZarnHandler(testDescription<200, HandlerKind::SOURCE_OR_SINK>(), owner, nullptr, 0, 0) {
    outputs.append(1);
    setPinType(ObjectType::NETWORK, outputs[0]);
  }
  void applyContext() override {}
  // Reports done on its first step without publishing, so its output never carries data.
  void execute() override { reportDone(); }
};

// Publishes a 3 x 3 grid in its first step and a 4 x 4 grid in its third, when it
// reports done.
class RepublishingSource : public ZarnHandler {
 public:
  explicit RepublishingSource(ExecutionManagerInterface* owner)
      : ZarnHandler(testDescription<200, HandlerKind::SOURCE_OR_SINK>(), owner, nullptr, 0, 0) {
    outputs.append(1);
    setPinType(ObjectType::NETWORK, outputs[0]);
  }
  void applyContext() override {}
  void execute() override {
    // Step 2 does nothing; the 4 x 4 grid replaces the 3 x 3 one while the embedder is already
    // laying that one out.
    ++steps_;
    if (steps_ == 1) publish(placedGrid(3, 3), outputs[0]);
    if (steps_ == 3) {
      publish(placedGrid(4, 4), outputs[0]);
      reportDone();
    }
  }

 private:
  int steps_ = 0;
};

class SpringEmbedderPlan : public PlanTest {
 protected:
  void SetUp() override { ProgramRoot::set(ProgramRoot::fromEnvironment()); }

  // An embedder that runs on the CPU unless told otherwise.
  SpringEmbedder& embedder(std::vector<std::pair<std::wstring, ZarnObject*>> values = {}) {
    // USE_GPU false is appended after whatever values the caller passes.
    values.emplace_back(L"USE_GPU", new SimpleBool(false));
    return addHandler<SpringEmbedder>(contextWith(values));
  }
  int runTicks(int limit = 10000) {
    // Clears the log so each run's messages can be searched on their own, then returns the tick
    // count of that run.
    plan.logged.clear();
    plan.postEvent(EVENT_RUN);
    return plan.runTicks(limit);
  }
  static HeadlessSlider& slider(const SpringEmbedder& e, int i) {
    return static_cast<HeadlessSlider&>(e.slider(i));
  }
  static const HeadlessSpringEmbedPreview& preview(const SpringEmbedder& e) {
    return static_cast<const HeadlessSpringEmbedPreview&>(e.preview());
  }
};

TEST_F(SpringEmbedderPlan, SlidersAndContextDefaults) {
  auto created =
      handlerRegistry().createHandler(&plan, std::make_unique<HandlerContext>(), HT_SPRING_EMBEDDER, 0, 0);
  auto& e = dynamic_cast<SpringEmbedder&>(*created);
  // Six containers: the preview first, then one per slider at index i + 1.
  EXPECT_EQ(e.parameterContainers().size(), 6u);
  EXPECT_EQ(e.parameterContainers()[0]->widget(), &e.preview());

  e.description = L"Layout";
  // Container captions are the handler's description followed by ": " and the container's own
  // name.
  EXPECT_EQ(e.parameterContainers()[0]->caption(), L"Layout: preview");
  const struct {
    const wchar_t* caption;
    double value, min, max, sliderDefault;
    int steps;
    std::wstring text;
    const wchar_t* containerCaption;  // tells the five sliders' containers apart
  } sliders[] = {
      {L"Init. temp.:", 10, 0, 50, 10, 1000, L"10.000", L"Layout: initial temperature"},
      {L"Attract fact.:", 1, 0, 100, 1, 1000, L"1.000", L"Layout: attraction"},
      {L"Repulse fact.:", 10, 0, 100, 100, 1000, L"10.000", L"Layout: repulsion"},
      {L"Step fact.:", 0.05, 0, 1, 0.05, 1000, L"0.05000", L"Layout: step factor"},
      {L"Min. Max. disp.:", 50, 0, 100, 10, 10000, L"50.00000", L"Layout: least largest move"},
  };
  for (int i = 0; i < SpringEmbedder::kSliderCount; ++i) {
    SCOPED_TRACE(i);
    // Defaults are written into the context even when the handler is created with an empty one.
    EXPECT_DOUBLE_EQ(contextDouble(e, kKeys[i]->name), sliders[i].value);
    HeadlessSlider& s = slider(e, i);
    EXPECT_EQ(s.caption(), sliders[i].caption);
    EXPECT_EQ(e.parameterContainers()[i + 1]->caption(), sliders[i].containerCaption);
    EXPECT_DOUBLE_EQ(s.value(), sliders[i].value);
    EXPECT_EQ(s.valueText(), sliders[i].text);
    // No status is shown before any run.
    EXPECT_FALSE(s.statusShown());
  }
  // Values in the context are kept and shown.
  SpringEmbedder& kept = embedder({{L"REPULSION", new SimpleDouble(3.5)}});
  EXPECT_DOUBLE_EQ(contextDouble(kept, L"REPULSION"), 3.5);
  EXPECT_DOUBLE_EQ(slider(kept, 2).value(), 3.5);
}

TEST_F(SpringEmbedderPlan, MovingASliderStoresEverySlider) {
  SpringEmbedder& e = embedder({{L"TEMPERATURE", new SimpleDouble(10.01)}});
  // Position 500 of 1000 steps on the 0..100 repulsion range stores 500 / 1000 * 100 = 50.
  slider(e, 2).moveTo(500);
  EXPECT_DOUBLE_EQ(contextDouble(e, L"REPULSION"), 50.0);
  // The other sliders store the values of their positions.
  EXPECT_DOUBLE_EQ(contextDouble(e, L"TEMPERATURE"), 10.0);
  EXPECT_DOUBLE_EQ(contextDouble(e, L"STEP_FACTOR"), 0.05);
}

TEST_F(SpringEmbedderPlan, LaysOutTheInputAndPublishesACopy) {
  Network* network = placedGrid(9, 9);
  ObjectSource& source = this->source(network);
  // SPACIAL false gives a flat layout (z becomes 0 below); LIMIT_SIZE 20 makes the 81-vertex grid
  // coarsen into several stages.
  SpringEmbedder& e = embedder({{L"SPACIAL", new SimpleBool(false)}, {L"LIMIT_SIZE", new SimpleInt(20)}});
  join(source, e);
  Probe& result = probe(e);
  const int ticks = runTicks();
  EXPECT_GT(ticks, 100);  // one iteration per step, several stages
  EXPECT_EQ(plan.logged.rfind(kRunStart, 0), 0u) << plan.logged;
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;

  const auto& laidOut = *e.input<Network>(0);
  ASSERT_EQ(result.received.size(), 1u);
  const auto& published = result.last<Network>();
  // The published network is a separate object from the input laid out in place, but carries the
  // same coordinates.
  EXPECT_NE(&published, &laidOut);
  int moved = 0;
  for (int v = 1; v <= 81; ++v) {
    EXPECT_EQ(laidOut.z->element(v), 0.0f);
    EXPECT_EQ(published.x->element(v), laidOut.x->element(v));
    EXPECT_EQ(published.y->element(v), laidOut.y->element(v));
    // Counts the vertices whose x no longer equals their starting column.
    moved += laidOut.x->element(v) != float((v - 1) % 9);
  }
  EXPECT_GT(moved, 70);
  EXPECT_EQ(preview(e).shownNetwork(), &laidOut);
  // The preview is moved on more than half of the ticks.
  EXPECT_GT(preview(e).moves(), ticks / 2);
  EXPECT_FALSE(slider(e, 0).statusShown());
  // find(L'.') == size() - 4 means the status text ends in exactly three digits after the decimal
  // point.
  EXPECT_EQ(slider(e, 0).statusText().find(L'.'), slider(e, 0).statusText().size() - 4);
}

TEST_F(SpringEmbedderPlan, OneIterationPerStep) {
  // A network within LIMIT_SIZE is one stage; without a convergence test in reach
  // it takes MAX_ITERATIONS steps, each showing the moved network once, and the
  // finish shows it once more. A second run lays the current input out again.
  SpringEmbedder& e = embedder({{L"DISP_ITERATIONS", new SimpleInt(100)}});
  join(source(placedGrid(3, 3)), e);
  int moves = 0;
  for (int cap : {3, 10}) {
    SCOPED_TRACE(cap);
    // The cap is changed between runs, first 3 and then 10, on the same embedder and input.
    e.context()->setParameter(L"MAX_ITERATIONS", std::make_unique<SimpleInt>(cap));
    EXPECT_GE(runTicks(), cap);
    // Each run moves the preview cap + 1 times: once per iteration and once at the finish.
    EXPECT_EQ(preview(e).moves() - moves, cap + 1);
    moves = preview(e).moves();
  }
}

TEST_F(SpringEmbedderPlan, ReportsStageAndIterationAfterEveryUnfinishedStep) {
  // Several stages of 10 iterations each, none ending early (no convergence test
  // in reach, no step floor): every step but the last reports, a stage that ends
  // reports the next one at iteration 0. The embedders of both models share the
  // plan; each one's reports are checked.
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    SpringEmbedder& e = embedder({{L"MODEL", new SimpleInt(model)},
                                  {L"SPACIAL", new SimpleBool(false)},
                                  {L"LIMIT_SIZE", new SimpleInt(20)},
                                  {L"MAX_ITERATIONS", new SimpleInt(10)},
                                  {L"DISP_ITERATIONS", new SimpleInt(100)},
                                  {L"MM_DISP", new SimpleDouble(0.0)}});
    join(source(placedGrid(9, 9)), e);
    RecordingProgress progress;
    plan.setProgressReporter(&progress);
    // Every loop pass adds another embedder and source to the same plan, so reports are filtered
    // below by handler.
    runTicks();
    plan.setProgressReporter(nullptr);
    std::vector<RecordingProgress::Report> reports;
    for (const auto& report : progress.reports)
      if (report.handler == &e) reports.push_back(report);
    // Every step but the last reports, so 10 steps per stage give stages * 10 - 1 reports; for
    // example, 29 reports mean (29 + 1) / 10 = 3 stages.
    const size_t stages = (reports.size() + 1) / 10;
    ASSERT_GE(stages, 2u);
    ASSERT_EQ(reports.size(), stages * 10 - 1);
    const std::wstring of = L" of " + std::to_wstring(stages) + L", iteration ";
    const struct {
      size_t index;
      std::wstring text;
    } expected[] = {
        {0, L"Spring embedder: stage 1" + of + L"1 of 10"},
        {9, L"Spring embedder: stage 2" + of + L"0 of 10"},
        {reports.size() - 1, L"Spring embedder: stage " + std::to_wstring(stages) + of + L"9 of 10"},
    };
    for (const auto& row : expected) {
      SCOPED_TRACE(row.index);
      EXPECT_EQ(reports[row.index].text, row.text);
    }
    double before = 0.0;
    for (const auto& report : reports) {
      SCOPED_TRACE(std::string(report.text.begin(), report.text.end()));
      ASSERT_TRUE(report.fraction.has_value());
      EXPECT_GT(*report.fraction, before);
      EXPECT_LT(*report.fraction, 1.0);
      before = *report.fraction;
    }
    // The fraction is the steps done over all steps: after stages * 10 - 1 of stages * 10 steps it
    // is (stages - 0.1) / stages, for example 2.9 / 3 for three stages.
    EXPECT_DOUBLE_EQ(before, (stages - 0.1) / stages);
  }
}

TEST_F(SpringEmbedderPlan, InputPublishedAfterPreparationIsLaidOutInTheSameRun) {
  // The source comes after the embedder in the step order: at preparation the
  // embedder's input is not current yet.
  SpringEmbedder& e = embedder({{L"MAX_ITERATIONS", new SimpleInt(20)}});
  Network* network = placedGrid(4, 4);
  ObjectSource& late = source(network);
  join(late, e);
  runTicks();
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  // Vertex 2 starts at x = 1 (column 1), so a different value shows the layout ran on this input.
  EXPECT_NE(e.input<Network>(0)->x->element(2), 1.0f);
  EXPECT_FALSE(e.outputs[0].obsolete);
}

TEST_F(SpringEmbedderPlan, NetworkReplacedDuringTheLayoutIsAbandonedForTheNewOne) {
  auto& source = add<RepublishingSource>();
  SpringEmbedder& e = embedder({{L"MAX_ITERATIONS", new SimpleInt(20)}});
  join(source, e);
  runTicks();
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  ASSERT_FALSE(e.outputs[0].obsolete);
  // 16 vertices is the 4 x 4 grid, so the layout of the 3 x 3 grid was not what got published.
  EXPECT_EQ(e.outputs[0].data->size(), 16);
  EXPECT_EQ(preview(e).shownNetwork(), e.input<Network>(0));
}

TEST_F(SpringEmbedderPlan, InputThatCannotArriveEndsTheRunWithoutALayout) {
  SpringEmbedder& e = embedder();
  join(add<SilentSource>(), e);
  EXPECT_LT(runTicks(), 5);
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  // With no input the output stays obsolete and the preview shows nothing.
  EXPECT_TRUE(e.outputs[0].obsolete);
  EXPECT_EQ(preview(e).shownNetwork(), nullptr);
}

TEST_F(SpringEmbedderPlan, StopEndsWithTheFinestPositionsReachedAndPublishes) {
  Network* network = placedGrid(10, 10);
  SpringEmbedder& e = embedder({{L"LIMIT_SIZE", new SimpleInt(20)}});
  join(source(network), e);
  plan.postEvent(EVENT_RUN);
  for (int i = 0; i < 60; ++i) plan.postEvent(EVENT_TICK);
  const Network* stage = preview(e).shownNetwork();
  // After 60 ticks the 100-vertex grid, above LIMIT_SIZE 20, is still in a coarse stage, so the
  // preview shows a stage network rather than the input.
  ASSERT_NE(stage, e.input<Network>(0));
  EXPECT_TRUE(slider(e, 0).statusShown());
  plan.postEvent(EVENT_STOP);
  EXPECT_NE(plan.logged.find("Analysis terminated by user ("), std::string::npos) << plan.logged;
  const Network& input = *e.input<Network>(0);
  // Stop brings the reached positions back onto the input network, shows it and publishes a copy
  // with the same coordinates.
  EXPECT_EQ(preview(e).shownNetwork(), &input);
  EXPECT_FALSE(slider(e, 0).statusShown());
  ASSERT_FALSE(e.outputs[0].obsolete);
  const auto& published = dynamic_cast<const Network&>(*e.outputs[0].data);
  for (int v = 1; v <= 100; ++v) EXPECT_EQ(published.x->element(v), input.x->element(v));
  EXPECT_NE(input.x->element(2), 1.0f);
}

TEST_F(SpringEmbedderPlan, ResumeTakesVerticesMovedWhilePaused) {
  SpringEmbedder& e = embedder({{L"MAX_ITERATIONS", new SimpleInt(100)}});
  join(source(placedGrid(5, 5)), e);
  plan.postEvent(EVENT_RUN);
  for (int i = 0; i < 3; ++i) plan.postEvent(EVENT_TICK);
  plan.postEvent(EVENT_PAUSE);
  EXPECT_EQ(plan.state(), "Paused");
  // Edits the network shown by the preview while the plan is paused.
  Network& shown = const_cast<Network&>(*preview(e).shownNetwork());
  shown.x->element(13) = 1000.0f;
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  // A move is at most STEP_FACTOR * TEMPERATURE = 0.5.
  EXPECT_NEAR(shown.x->element(13), 1000.0f, 1.0f);
}

TEST_F(SpringEmbedderPlan, DeviceLayoutMatchesTheCpuLayout) {
  SpringEmbedder& e = embedder({{L"MAX_ITERATIONS", new SimpleInt(30)}, {L"LIMIT_SIZE", new SimpleInt(10)}});
  ObjectSource& grid = source(placedGrid(6, 6));
  join(grid, e);
  // Indexed by the bool: x[0] holds the CPU run and x[1] the device run.
  std::vector<float> x[2];
  for (bool device : {false, true}) {
    SCOPED_TRACE(device);
    e.context()->setParameter(L"USE_GPU", std::make_unique<SimpleBool>(device));
    // A fresh grid each time makes both runs start from the same coordinates.
    grid.replace(std::unique_ptr<ZarnObject>(placedGrid(6, 6)));
    runTicks();
    EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
    EXPECT_EQ(plan.logged.find("CPU"), std::string::npos) << plan.logged;
    const Network& laidOut = *e.input<Network>(0);
    for (int v = 1; v <= 36; ++v) x[device].push_back(laidOut.x->element(v));
  }
  for (int v = 0; v < 36; ++v) EXPECT_NEAR(x[1][v], x[0][v], 1e-3);
}

// MODEL picks the layout; without the key a plan keeps the plain model.
TEST_F(SpringEmbedderPlan, ModelKeyChoosesTheLayout) {
  auto plainLayout = [](Network& network) -> std::unique_ptr<LayoutRun> {
    // Reference layouts use default LayoutSettings, and the embedder's result must equal them bit
    // for bit (EXPECT_EQ on floats).
    return std::make_unique<SpringLayout>(network, LayoutSettings(), std::make_unique<CpuRepulsion>());
  };
  auto electricalLayout = [](Network& network) -> std::unique_ptr<LayoutRun> {
    return std::make_unique<ElectricalLayout>(network, LayoutSettings());
  };
  const struct {
    const char* name;
    ZarnObject* model;
    std::unique_ptr<LayoutRun> (*expected)(Network&);
  } rows[] = {{"no key", nullptr, plainLayout},
              {"MODEL 0", new SimpleInt(0), plainLayout},
              {"MODEL 1", new SimpleInt(1), electricalLayout}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::pair<std::wstring, ZarnObject*>> values;
    if (row.model) values.emplace_back(L"MODEL", row.model);
    SpringEmbedder& e = embedder(values);
    join(source(placedGrid(6, 6)), e);
    runTicks();
    std::unique_ptr<Network> expected(placedGrid(6, 6));
    const auto layout = row.expected(*expected);
    // step returns true on the step that finishes the layout.
    while (!layout->step(LayoutForces())) {
    }
    const Network& laidOut = *e.input<Network>(0);
    for (int v = 1; v <= 36; ++v) {
      EXPECT_EQ(laidOut.x->element(v), expected->x->element(v)) << v;
      EXPECT_EQ(laidOut.y->element(v), expected->y->element(v)) << v;
    }
  }
}

TEST_F(SpringEmbedderPlan, LoaderEmbedderSaverPlanSavesTheLayoutOnItsFirstRun) {
  TempDir dir;
  // A path of 60 vertices joined by 59 edges, v to v + 1.
  std::string net = "*Vertices 60\n*Edges\n";
  for (int v = 1; v < 60; ++v) net += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  dir.write("path.net", net);
  auto& loader = addHandler<ZarnStructureLoader>(contextWith(
      {{L"PATH", new SimpleString(toWide(dir.path("path.net")))}, {L"TYPE", new SimpleObjectType(1)}}));
  SpringEmbedder& e = embedder({{L"MAX_ITERATIONS", new SimpleInt(60)}});
  auto& saver = addHandler<ZarnStructureSaver>(contextWith(
      {{L"PATH", new SimpleString(toWide(dir.path("out.net")))}, {L"TYPE", new SimpleObjectType(1)}}));
  join(loader, e);
  join(e, saver);
  runTicks();
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  // Reads back what the saver wrote; the 1e-3 tolerance allows for the written text rounding the
  // coordinates.
  const auto saved = readNetwork(toWide(dir.path("out.net")));
  const Network& laidOut = *e.input<Network>(0);
  ASSERT_EQ(saved->vertexCount, 60);
  double spread = 0;
  for (int v = 1; v <= 60; ++v) {
    EXPECT_NEAR(saved->x->element(v), laidOut.x->element(v), 1e-3);
    spread += std::fabs(saved->x->element(v)) + std::fabs(saved->y->element(v));
  }
  // A spread above 1 shows the saved coordinates are not all at the origin.
  EXPECT_GT(spread, 1.0);
}

}  // namespace
