/*
 * Tests that RunOnChange starts a run after a parameter change and recomputes only what the change
 * made obsolete. The fixture builds two source, pass and sink branches in one ZarnExecutionManager
 * and runs them once so everything starts current. A change sets a source value, marks its outputs
 * obsolete, then notifies onChange; act() decides whether to start or restart a run, and ticks
 * drive it. The expectations show the pass adds one: a source value of 5 reaches the sink as 6.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "plan/RunOnChange.h"
#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// Two branches, source -> pass -> sink each; a NeverReady handler keeps a
// run going while `slow` is set.
class RunOnChangeTest : public testing::Test {
 protected:
  RunOnChangeTest() {
    for (Branch* branch : {&changedBranch, &otherBranch}) {
      branch->source = new Source(&plan, 1);
      branch->pass = new PassThrough(&plan);
      branch->sink = new Sink(&plan);
      plan.registerHandler(branch->source);
      plan.registerHandler(branch->pass);
      plan.registerHandler(branch->sink);
      // Each stream joins output 0 of the upstream handler to input 0 of the downstream one.
      plan.connect(std::make_unique<Stream>(&plan), branch->source, branch->pass, 0, 0);
      plan.connect(std::make_unique<Stream>(&plan), branch->pass, branch->sink, 0, 0);
    }
    // After this first run every pass has computed once, which the tests' counts build on.
    runToEnd(EVENT_RUN);
  }

  struct Branch {
    Source* source;
    PassThrough* pass;
    Sink* sink;
  };

  // Ticks are capped at 100, so a run that never ends fails the idle assertion instead of hanging
  // the test.
  void runToEnd(int event) {
    plan.postEvent(event);
    for (int step = 0; step < 100 && plan.isRunning(); ++step) plan.postEvent(EVENT_TICK);
    ASSERT_TRUE(plan.isIdle());
  }
  // The user sets the changed branch's source to a new value.
  void change(int value) {
    changedBranch.source->value = value;
    // Outputs are marked obsolete before onChange hears of the change, so the run act() starts
    // sees what needs recomputing.
    markOutputsObsolete(*changedBranch.source);
    onChange.changed();
  }
  void step() {
    for (int i = 0; i < 100 && plan.isRunning(); ++i) plan.postEvent(EVENT_TICK);
  }

  ZarnExecutionManager plan;
  Branch changedBranch{}, otherBranch{};
  // Declared after plan, so it is constructed after the manager it refers to.
  RunOnChange onChange{plan};
};

TEST_F(RunOnChangeTest, AChangeRunsWhatItMadeObsoleteOnly) {
  change(5);
  EXPECT_TRUE(onChange.act());
  step();
  EXPECT_TRUE(plan.isIdle());
  EXPECT_EQ(changedBranch.sink->received.back(), 6);
  // 2 counts the fixture's run plus this one, while the other branch stays at 1.
  EXPECT_EQ(changedBranch.pass->computed, 2);
  EXPECT_EQ(otherBranch.pass->computed, 1) << "a current branch is not computed again";
  EXPECT_FALSE(onChange.act()) << "nothing pending";
}

TEST_F(RunOnChangeTest, OffTheChangeWaitsForTheRunCommand) {
  onChange.setEnabled(false);
  change(5);
  EXPECT_FALSE(onChange.pending());
  EXPECT_FALSE(onChange.act());
  EXPECT_TRUE(plan.isIdle());
  EXPECT_EQ(changedBranch.pass->computed, 1);
  runToEnd(EVENT_RUN);
  EXPECT_EQ(changedBranch.sink->received.back(), 6);
}

TEST_F(RunOnChangeTest, AChangeDuringARunRestartsItAndAPausedRunWaits) {
  // NeverReady never finishes, so once it is registered, a started run stays running until it is
  // stopped.
  auto* slow = new NeverReady(&plan);
  plan.registerHandler(slow);
  change(5);
  ASSERT_TRUE(onChange.act());
  plan.postEvent(EVENT_TICK);
  ASSERT_TRUE(plan.isRunning());

  change(7);
  EXPECT_TRUE(onChange.act());
  // act() stopped the running run and started a new one, so the change is no longer pending.
  EXPECT_TRUE(plan.isRunning()) << "stopped and started again";
  EXPECT_FALSE(onChange.pending());
  plan.postEvent(EVENT_TICK);
  plan.postEvent(EVENT_TICK);
  // Two ticks are enough for 7 to reach the sink as 8, while the slow handler keeps the run alive.
  EXPECT_EQ(changedBranch.sink->received.back(), 8);

  plan.postEvent(EVENT_PAUSE);
  change(9);
  // While the run is paused, act() starts nothing and keeps the change pending.
  EXPECT_FALSE(onChange.act()) << "a paused run waits";
  EXPECT_TRUE(onChange.pending());
  // This stop ends the paused run, so the pending change can start a fresh one.
  plan.postEvent(EVENT_STOP);
  EXPECT_TRUE(onChange.act()) << "the change runs once the run ended";
  EXPECT_TRUE(plan.isRunning());
  plan.postEvent(EVENT_STOP);
  EXPECT_FALSE(onChange.act()) << "Stop ends the run for good";
  EXPECT_TRUE(plan.isIdle());
}

}  // namespace
