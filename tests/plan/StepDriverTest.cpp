/*
 * Tests StepDriver, which steps running plans within a time budget read from an injected clock,
 * and handlerRunState, which maps a handler's outputs and run to a displayed state. TickingClock
 * advances one millisecond per read, so a budget in milliseconds becomes a count of clock reads.
 * The expectations show that runSlice returns true while some plan still runs, skips paused and
 * idle plans, and ends early once every run completes.
 */
#include <gtest/gtest.h>

#include "framework/Stream.h"
#include "model/TextConversion.h"
#include "plan/HandlerRunState.h"
#include "plan/StateEvent.h"
#include "plan/StepDriver.h"
#include "plan/ZarnExecutionManager.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// A clock that advances one millisecond each time it is read.
struct TickingClock {
  long long now = 0;
  // Returns the current value, then advances it.
  long long operator()() { return now++; }
};

TEST(StepDriver, StepsRunningPlansForItsBudgetAndSkipsIdleAndPausedOnes) {
  TickingClock clock;
  StepDriver driver([&clock] { return clock(); });
  ZarnExecutionManager endless, paused, idle;
  // NeverReady is never ready, so the run of endless never ends by itself.
  auto* never = new NeverReady(&endless);
  endless.registerHandler(never);
  auto* waiting = new NeverReady(&paused);
  paused.registerHandler(waiting);
  idle.registerHandler(new NeverReady(&idle));
  endless.postEvent(EVENT_RUN);
  paused.postEvent(EVENT_RUN);
  // paused is running but paused; idle never receives a run event.
  paused.postEvent(EVENT_PAUSE);

  EXPECT_TRUE(driver.runSlice({&endless, &paused, &idle}, 10));
  // A budget of 10 ms means 10 clock reads, each covering kRoundsPerClockRead rounds, and every
  // round visits the endless handler once.
  EXPECT_EQ(never->visits, 10 * static_cast<int>(StepDriver::kRoundsPerClockRead));
  EXPECT_EQ(waiting->visits, 0);
  EXPECT_FALSE(driver.runSlice({&paused, &idle}, 10)) << "nothing runs";
}

TEST(StepDriver, ARunThatCompletesEndsTheSlice) {
  TickingClock clock;
  StepDriver driver([&clock] { return clock(); });
  ZarnExecutionManager plan;
  auto* source = new Source(&plan);
  auto* pass = new PassThrough(&plan);
  // pass is registered before its source, so on the first step its input is not yet ready.
  plan.registerHandler(pass);  // runs before its input is ready: needs a second step
  plan.registerHandler(source);
  plan.connect(std::make_unique<Stream>(&plan), source, pass, 0, 0);
  plan.postEvent(EVENT_RUN);
  EXPECT_FALSE(driver.runSlice({&plan}, 1000));
  EXPECT_TRUE(plan.isIdle());
  EXPECT_EQ(pass->computed, 1);
  // The completed run ends the slice after only a few clock reads, far below the 1000 ms budget.
  EXPECT_LT(clock.now, 10);
}

TEST(HandlerRunState, FollowsTheRunStatusTheOutputsAndTheRun) {
  ZarnExecutionManager plan;
  auto* ok = new Source(&plan);
  auto* failing = new Failing(&plan);
  auto* never = new NeverReady(&plan);
  for (ZarnHandler* h : std::initializer_list<ZarnHandler*>{ok, failing, never}) plan.registerHandler(h);
  EXPECT_EQ(handlerRunState(*ok, false, false), HandlerRunState::OBSOLETE) << "no data yet";
  // A handler with no outputs reads as WAITING even before any run, while a source without data
  // reads as OBSOLETE.
  EXPECT_EQ(handlerRunState(*never, false, false), HandlerRunState::WAITING) << "no outputs";

  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(handlerRunState(*never, true, false), HandlerRunState::WAITING);
  // With a run going, never reads WAITING when only the second argument is set and RUNNING when
  // the third is also set.
  EXPECT_EQ(handlerRunState(*never, true, true), HandlerRunState::RUNNING);
  // One tick lets the failing handler fail, which ends the whole run.
  plan.postEvent(EVENT_TICK);  // the failure ends the run
  EXPECT_TRUE(plan.isIdle());
  EXPECT_EQ(handlerRunState(*ok, false, false), HandlerRunState::DONE);
  EXPECT_EQ(handlerRunState(*failing, false, false), HandlerRunState::FAILED);
  // Marking a single output obsolete is enough to turn a finished handler back to OBSOLETE.
  ok->outputs[0].obsolete = true;
  EXPECT_EQ(handlerRunState(*ok, false, false), HandlerRunState::OBSOLETE);
  EXPECT_STREQ(runStateName(HandlerRunState::RUNNING), L"running");
}

// A change upstream shows on everything below it, down to handlers without
// outputs; the next run brings all of it up to date.
TEST(HandlerRunState, ObsoleteMarksReachEveryHandlerDownstream) {
  ZarnExecutionManager plan;
  auto* source = new Source(&plan);
  auto* pass = new PassThrough(&plan);
  auto* sink = new Sink(&plan);
  auto* other = new Source(&plan);
  for (ZarnHandler* h : std::initializer_list<ZarnHandler*>{source, pass, sink, other}) plan.registerHandler(h);
  plan.connect(std::make_unique<Stream>(&plan), source, pass, 0, 0);
  plan.connect(std::make_unique<Stream>(&plan), pass, sink, 0, 0);
  plan.postEvent(EVENT_RUN);
  while (!plan.isIdle()) plan.postEvent(EVENT_TICK);

  // Changing the value alone marks nothing; markOutputsObsolete carries the change through the
  // streams.
  source->value = 5;
  markOutputsObsolete(*source);  // as a parameter change does
  const struct {
    const ZarnHandler* handler;
    HandlerRunState state;
  } rows[] = {{source, HandlerRunState::OBSOLETE},
              {pass, HandlerRunState::OBSOLETE},
              {sink, HandlerRunState::OBSOLETE},
              {other, HandlerRunState::DONE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(toNarrow(row.handler->description));
    EXPECT_EQ(handlerRunState(*row.handler, false, false), row.state);
  }
  plan.postEvent(EVENT_RUN);
  while (!plan.isIdle()) plan.postEvent(EVENT_TICK);
  for (const auto& row : rows) EXPECT_EQ(handlerRunState(*row.handler, false, false), HandlerRunState::DONE);
  // The first run delivered 2 and the second 6: the source values 1 and 5, each plus one from the
  // pass.
  EXPECT_EQ(sink->received, (std::vector<int>{2, 6}));
}

}  // namespace
