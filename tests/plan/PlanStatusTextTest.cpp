/*
 * Tests PlanStatusText, which turns a plan's run state and outcome into one status line. Each row
 * runs a RecordingManager holding one Finisher from time 1000, applies its steps and compares the
 * result of text(plan, L"loading"). A notice given during a run is appended after " | " and goes
 * away when the run ends. The rows also check that nextAction clears an ended run's text. The
 * second test checks that a failure or a refused start names the handler by its number and
 * description.
 */
#include "plan/PlanStatusText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Stream.h"
#include "model/TextConversion.h"
#include "tests/plan/RecordingManager.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// Reports done once told to.
class Finisher : public NeverReady {
 public:
  using NeverReady::NeverReady;
  // Does nothing until the test sets finish, so by default the handler keeps the run going.
  void execute() override {
    if (finish) reportDone();
  }
  bool finish = false;
};

// The status text of a plan with one handler that finishes when told, after
// the steps of each row: running time leaves pauses out, a run's end stays
// until the next action, a notice made during a run goes with it.
TEST(PlanStatusText, TellsTheRunAndHowItEnded) {
  const struct {
    const char* name;
    std::function<void(RecordingManager&, Finisher&, PlanStatusText&)> steps;
    const char* text;
  } rows[] = {
      {"running", [](RecordingManager& p, Finisher&, PlanStatusText&) { p.now = 1500; }, "Running 0.5 s - loading"},
      {"paused time left out",
       [](RecordingManager& p, Finisher&, PlanStatusText&) {
         // Pausing at 3000 ms, 2000 ms after the start, gives the 2.0 s the row expects.
         p.now = 3000;
         p.postEvent(EVENT_PAUSE);
         // The clock moves far on while paused, and the shown time still stays at 2.0 s.
         p.now = 40000;
       },
       "Paused 2.0 s - loading"},
      {"completed",
       [](RecordingManager& p, Finisher& f, PlanStatusText&) {
         p.now = 1020;
         f.finish = true;
         // The tick lets the handler execute and report done, which ends the run with 20 ms
         // counted.
         p.postEvent(EVENT_TICK);
       },
       "Completed in 0.02 s"},
      {"stopped", [](RecordingManager& p, Finisher&, PlanStatusText&) { p.postEvent(EVENT_STOP); }, "Stopped"},
      {"refusal during the run, gone with it",
       [](RecordingManager& p, Finisher&, PlanStatusText& s) {
         s.notice(L"The plan is running or paused: stop it before deleting.", true);
         // Stopping after the notice leaves only "Stopped", so the notice ended with the run.
         p.postEvent(EVENT_STOP);
       },
       "Stopped"},
      {"refusal while running",
       [](RecordingManager&, Finisher&, PlanStatusText& s) {
         s.notice(L"The plan is running or paused: stop it before deleting.", true);
       },
       "Running 0.0 s - loading | The plan is running or paused: stop it before deleting."},
      {"next action",
       [](RecordingManager& p, Finisher&, PlanStatusText& s) {
         p.postEvent(EVENT_STOP);
         s.notice(L"Nothing pasted", false);
         // After nextAction neither the ended run nor the earlier notice is shown.
         s.nextAction(p);
       },
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingManager plan;
    auto* finisher = new Finisher(&plan);
    plan.registerHandler(finisher);
    PlanStatusText status;
    // Every row starts at 1000 ms, so "running" at 1500 shows 0.5 s and "completed" at 1020 shows
    // 0.02 s.
    plan.now = 1000;
    plan.postEvent(EVENT_RUN);
    row.steps(plan, *finisher, status);
    // The second argument is appended after the running time, as " - loading" in the rows.
    EXPECT_EQ(toNarrow(status.text(plan, L"loading")), row.text);
  }
}

TEST(PlanStatusText, NamesTheHandlerThatFailedOrStoppedTheStart) {
  RecordingManager plan;
  plan.registerHandler(new Source(&plan));
  auto* failing = new Failing(&plan);
  plan.registerHandler(failing);
  PlanStatusText status;
  // Handler numbers start at 1, so the failing handler registered second is named as handler 2
  // with its description.
  plan.run();
  EXPECT_EQ(toNarrow(status.text(plan, L"")), "Failed: handler 2 \"Fail\": broken");

  auto* sink = new Sink(&plan);
  plan.registerHandler(sink);
  // A Sink with an unconnected input makes the next run refuse to start, reported as "Not started"
  // with kind NOT_STARTED rather than as a failure.
  plan.run();
  EXPECT_EQ(toNarrow(status.text(plan, L"")),
            "Not started: handler 3 \"Sink\": Input \"" + toNarrow(sink->inputs[0].name) + "\" is not connected");
  EXPECT_EQ(plan.outcome().kind, RunOutcome::Kind::NOT_STARTED);
}

}  // namespace
