/*
 * Drives the plan execution manager through RecordingManager, which records its log text, state
 * name, repaints and a settable clock. Events posted with postEvent move it between Idle, Running,
 * Paused and Finished, and runTicks advances steps. Small NeverReady subclasses each override one
 * hook to record calls, report done, report progress or throw. The tests check the log wording,
 * timing excluding pauses, error handling, stream and handler ids, removal, cycle detection and
 * deep chains. Handlers are heap-allocated and handed to the manager by registerHandler; the
 * lifetime test shows the manager deletes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "framework/Stream.h"
#include "tests/plan/RecordingManager.h"
#include "tests/support/RecordingProgress.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// The log prefix of every run that passes the static check and handler preparation, including runs
// that end in the same event.
const char* const kRunStart =
    "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n";

// Records the run-control calls it receives.
class Watcher : public NeverReady {
 public:
  using NeverReady::NeverReady;
  void execute() override {
    // Calls the base first so visits are still counted, then reports done only when finish was set
    // beforehand.
    NeverReady::execute();
    if (finish) reportDone();
  }
  void pauseRun() override { calls.push_back("pause"); }
  void resumeRun() override { calls.push_back("resume"); }
  void terminateRun() override { calls.push_back("terminate"); }
  void removing() override { calls.push_back("removing"); }
  std::vector<std::string> calls;
  bool finish = false;  // report done at the next visit
};

// Reports its progress at every visit: a fraction on odd visits, none on even ones.
class Progressing : public NeverReady {
 public:
  using NeverReady::NeverReady;
  // Visit counts drive the report: visit 3 sends text "visit 3" with fraction 0.3, while visit 2
  // sends "visit 2" with no fraction.
  void execute() override {
    NeverReady::execute();
    if (visits % 2 == 1)
      reportProgress(L"visit " + std::to_wstring(visits), visits / 10.0);
    else
      reportProgress(L"visit " + std::to_wstring(visits));
  }
};

// Reports done while the run is being prepared.
class DoneWhenPrepared : public NeverReady {
 public:
  using NeverReady::NeverReady;
  void prepareRun() override {
    // Runs the base preparation first, then marks itself done before the first step.
    NeverReady::prepareRun();
    reportDone();
  }
};

// Fails while the run is being prepared, by an exception.
class ThrowsWhenPrepared : public NeverReady {
 public:
  using NeverReady::NeverReady;
  // Throws without calling the base, so preparation never completes for this handler.
  void prepareRun() override { throw std::runtime_error("no memory"); }
};

// Tells when it is deleted.
class Mortal : public NeverReady {
 public:
  Mortal(ExecutionManagerInterface* owner, bool& deleted) : NeverReady(owner), deleted_(deleted) {}
  // Sets the caller's flag, so a test can see the manager deleted the handler.
  ~Mortal() override { deleted_ = true; }

 private:
  bool& deleted_;
};

class ExecutionManager : public ::testing::Test {
 protected:
  template <typename H, typename... Args>
  H& add(Args&&... args) {
    auto* handler = new H(&plan, std::forward<Args>(args)...);
    plan.registerHandler(handler);
    return *handler;
  }
  // Connects output pin out of source to input pin in of sink, both pin 0 by default, and returns
  // the stream the manager registered.
  Stream* join(ZarnHandler& source, ZarnHandler& sink, int out = 0, int in = 0) {
    return plan.connect(std::make_unique<Stream>(&plan), &source, &sink, out, in);
  }

  RecordingManager plan;
};

}  // namespace

TEST_F(ExecutionManager, NewManagerIsIdleAndDropsCommands) {
  EXPECT_EQ(plan.state(), "Idle");
  // Every command other than Run is ignored while Idle and writes nothing.
  for (int event : {EVENT_STOP, EVENT_PAUSE, EVENT_TICK, EVENT_TERMINATE_BY_ERROR}) plan.postEvent(event);
  EXPECT_EQ(plan.state(), "Idle");
  EXPECT_EQ(plan.logged, "");
}

TEST_F(ExecutionManager, EmptyPlanCompletesWithoutATick) {
  plan.postEvent(EVENT_RUN);
  // With no handlers, the run completes inside the Run event without any tick.
  EXPECT_EQ(plan.logged, std::string(kRunStart) + "Analysis completed in 0.000 seconds!\n");
  EXPECT_EQ(plan.state(), "Idle");
}

TEST_F(ExecutionManager, StaticCheckFailureStopsBeforePreparing) {
  add<Source>();
  // None of the three handlers is connected, which fails the static check. The sink was marked
  // done beforehand and stays DONE, showing preparation never ran.
  Sink& sink = add<Sink>();
  add<Sink>();
  sink.reportDone();
  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.logged, "Performing Analysis:\nStatic check...\nStatic check failed!\n");
  EXPECT_EQ(plan.state(), "Idle");
  EXPECT_EQ(sink.status(), RunStatus::DONE) << "not prepared";
}

TEST_F(ExecutionManager, ChainRunsInOneStepAndRecomputesOnlyWhatIsObsolete) {
  Source& source = add<Source>(10);
  PassThrough& pass = add<PassThrough>();
  Sink& sink = add<Sink>();
  join(source, pass);
  join(pass, sink);

  plan.postEvent(EVENT_RUN);
  // Run only starts the run; runTicks performs the steps and reports that one was enough.
  EXPECT_EQ(plan.state(), "Running");
  EXPECT_EQ(plan.runTicks(), 1);
  EXPECT_EQ(plan.logged, std::string(kRunStart) + "Analysis completed in 0.000 seconds!\n");
  // Source emits 10 and the pass-through adds 1, so the sink receives 11.
  EXPECT_EQ(sink.received, std::vector<int>{11});

  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.runTicks(), 1);
  // Nothing was marked obsolete, so the second run reuses existing outputs: compute counts stay at
  // 1 while the sink still receives 11 again.
  EXPECT_EQ(source.computed, 1);
  EXPECT_EQ(pass.computed, 1);
  EXPECT_EQ(sink.received, (std::vector<int>{11, 11}));

  source.value = 20;
  // Marking the source's outputs obsolete propagates down the chain, so only the pass-through
  // recomputes: 20 + 1 = 21.
  markOutputsObsolete(source);
  EXPECT_TRUE(pass.outputs[0].obsolete);
  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.runTicks(), 1);
  EXPECT_EQ(pass.computed, 2);
  EXPECT_EQ(sink.received, (std::vector<int>{11, 11, 21}));
}

TEST_F(ExecutionManager, DataReachesLowerIdsOnTheNextStep) {
  // Handlers are added downstream first, so the sink has the lowest id. Data moves one handler
  // further per step, and the chain takes three steps.
  Sink& sink = add<Sink>();
  PassThrough& pass = add<PassThrough>();
  Source& source = add<Source>(1);
  join(pass, sink);
  join(source, pass);
  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.runTicks(), 3);
  EXPECT_EQ(sink.received, std::vector<int>{2});
}

TEST_F(ExecutionManager, CompletionOutsideAStepRestsInFinished) {
  Watcher& watcher = add<Watcher>();
  plan.postEvent(EVENT_RUN);
  // Done is reported outside a step, so the tick already pending finds the run complete. The state
  // rests in Finished and execute is never called.
  watcher.reportDone();
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(plan.state(), "Finished") << "the tick is still pending after completion";
  EXPECT_TRUE(plan.isIdle());
  EXPECT_EQ(watcher.visits, 0);
  // A new Run from Finished starts again.
  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.state(), "Running");
}

TEST_F(ExecutionManager, FailureOfTheLastUnfinishedHandlerTerminatesTheRun) {
  add<Source>();
  add<Failing>();
  plan.postEvent(EVENT_RUN);
  // The source completes and the failing handler is the last unfinished one, so its failure ends
  // the run. The clock never moved, giving 0.000 seconds.
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(plan.logged, std::string(kRunStart) +
                             "Execution error (handler 103): broken!\n"
                             "Analysis terminated by error (0.000 seconds)!\n");
  EXPECT_TRUE(plan.isIdle());
}

TEST_F(ExecutionManager, FailureEndsTheStepAndTheRun) {
  add<Source>();
  add<Failing>();
  NeverReady& later = add<NeverReady>();
  plan.postEvent(EVENT_RUN);
  // The run started at time 0, so failing at 250 logs 0.250 seconds.
  plan.now = 250;
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(later.visits, 0) << "the step ends at the failure";
  EXPECT_EQ(plan.logged, std::string(kRunStart) +
                             "Execution error (handler 103): broken!\n"
                             "Analysis terminated by error (0.250 seconds)!\n");
  EXPECT_EQ(plan.state(), "Idle");
}

TEST_F(ExecutionManager, ExceptionFromExecuteFailsTheHandler) {
  add<Source>();
  Throwing& thrower = add<Throwing>();
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  // An exception from execute is caught, sets the handler to FAILED and puts its message into the
  // log.
  EXPECT_EQ(thrower.status(), RunStatus::FAILED);
  EXPECT_EQ(plan.logged, std::string(kRunStart) +
                             "Execution error (handler 104): two separate parts!\n"
                             "Analysis terminated by error (0.000 seconds)!\n");
  EXPECT_EQ(plan.state(), "Idle");
}

TEST_F(ExecutionManager, ExceptionWhilePreparingEndsTheRunAtTheFirstStep) {
  add<ThrowsWhenPrepared>();
  plan.postEvent(EVENT_RUN);
  // A preparation exception is logged before "Executing...", but the run still enters Running and
  // ends only at the first tick.
  EXPECT_EQ(plan.state(), "Running");
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(plan.logged, std::string("Performing Analysis:\nStatic check...\nInitializing handlers...\n") +
                             "Execution error (handler 105): no memory!\nExecuting...\n"
                             "Analysis terminated by error (0.000 seconds)!\n");
  EXPECT_EQ(plan.state(), "Idle");
}

TEST_F(ExecutionManager, HandlerDoneWhilePreparingDoesNotHangTheRun) {
  add<DoneWhenPrepared>();
  Source& source = add<Source>();
  plan.postEvent(EVENT_RUN);
  // The handler done during preparation no longer counts, leaving only the source unfinished, so a
  // single step ends the run.
  EXPECT_EQ(plan.unfinished(), 1);
  EXPECT_EQ(plan.runTicks(), 1);
  EXPECT_EQ(source.computed, 1);
  EXPECT_EQ(plan.state(), "Idle");

  plan.logged.clear();
  RecordingManager only;
  // With that handler alone, nothing is unfinished and the run completes inside the Run event.
  only.registerHandler(new DoneWhenPrepared(&only));
  only.postEvent(EVENT_RUN);
  EXPECT_EQ(only.logged, std::string(kRunStart) + "Analysis completed in 0.000 seconds!\n");
}

TEST_F(ExecutionManager, PauseResumeAndStop) {
  Watcher& watcher = add<Watcher>();
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(watcher.visits, 1);
  plan.logged.clear();

  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.state(), "Running") << "Run while Running is dropped";
  plan.now = 1500;
  // Running time is 1500 until the pause plus 5250 − 5000 after the resume, which gives the 1.750
  // seconds logged at Stop.
  plan.postEvent(EVENT_PAUSE);
  EXPECT_EQ(plan.state(), "Paused");
  // A second Pause and a tick while Paused are both ignored.
  plan.postEvent(EVENT_PAUSE);
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(watcher.visits, 1) << "no step while paused";
  plan.now = 5000;
  plan.postEvent(EVENT_RUN);
  EXPECT_EQ(plan.state(), "Running");
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(watcher.visits, 2);
  plan.now = 5250;
  plan.postEvent(EVENT_STOP);
  EXPECT_EQ(plan.state(), "Idle");
  EXPECT_EQ(plan.logged,
            "Analysis paused...\nAnalysis resumed...\nAnalysis terminated by user (1.750 seconds)!\n");
  EXPECT_EQ(watcher.calls, (std::vector<std::string>{"pause", "resume", "terminate"}));
  EXPECT_EQ(plan.repaints, 3);
}

TEST_F(ExecutionManager, RunTimeExcludesPausedIntervals) {
  struct Case {
    const char* name;
    bool stopWhilePaused;
    const char* ending;
  };
  // Completed: 1000 to 3000 running, paused until 10000, then 10000 to 10500 running, giving 2.5
  // s. Stopped while paused: only the first 2.0 s count.
  const Case cases[] = {
      {"completed after a pause", false, "Analysis completed in 2.500 seconds!\n"},
      {"stopped while paused", true, "Analysis terminated by user (2.000 seconds)!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingManager run;
    // Registered directly with a local manager, which takes the handler as the fixture's add does.
    Watcher* watcher = new Watcher(&run);
    run.registerHandler(watcher);
    run.now = 1000;
    run.postEvent(EVENT_RUN);
    run.now = 3000;
    run.postEvent(EVENT_PAUSE);
    run.now = 10000;
    if (c.stopWhilePaused) {
      run.postEvent(EVENT_STOP);
    } else {
      run.postEvent(EVENT_RUN);
      run.now = 10500;
      watcher->finish = true;
      run.postEvent(EVENT_TICK);
    }
    EXPECT_EQ(run.state(), "Idle");
    const std::string& log = run.logged;
    EXPECT_EQ(log.substr(log.rfind("Analysis")), c.ending);
  }
}

TEST_F(ExecutionManager, NeverReadyHandlerKeepsTheRunGoing) {
  NeverReady& stuck = add<NeverReady>();
  plan.postEvent(EVENT_RUN);
  // runTicks(50) returning the full 50 shows the run never ended: a handler that never finishes
  // keeps it going.
  EXPECT_EQ(plan.runTicks(50), 50);
  EXPECT_EQ(stuck.visits, 50);
  EXPECT_EQ(plan.state(), "Running");
}

TEST_F(ExecutionManager, ProgressReachesTheListenerWhileOneIsSet) {
  Progressing& handler = add<Progressing>();
  plan.postEvent(EVENT_RUN);
  // Visit 1 has no listener and is lost. Visits 2 and 3 are recorded, and visit 4 comes after the
  // listener was cleared.
  plan.runTicks(1);  // nobody listens
  RecordingProgress progress;
  plan.setProgressReporter(&progress);
  plan.runTicks(2);
  plan.setProgressReporter(nullptr);
  plan.runTicks(1);
  ASSERT_EQ(progress.reports.size(), 2u);
  EXPECT_EQ(progress.reports[0].handler, &handler);
  EXPECT_EQ(progress.reports[0].text, L"visit 2");
  EXPECT_FALSE(progress.reports[0].fraction.has_value());
  EXPECT_EQ(progress.reports[1].text, L"visit 3");
  EXPECT_EQ(progress.reports[1].fraction, 0.3);
}

TEST_F(ExecutionManager, ConnectAndDisconnectRegisterStreamsAndNotifyPins) {
  Source& source = add<Source>();
  PassThrough& pass = add<PassThrough>();
  // Publishing a value first makes the obsolete flag meaningful, since connecting the
  // pass-through's input must set it.
  publish(new SimpleInt(1), pass.outputs[0]);
  Stream* first = join(source, pass);
  Stream* second = join(source, pass);
  EXPECT_EQ(plan.streamId(first), 1);
  EXPECT_EQ(plan.streamId(second), 2);
  EXPECT_EQ(pass.inputs[0].streams, (std::vector<Stream*>{first, second}));
  EXPECT_TRUE(pass.outputs[0].obsolete);
  // The source has no output pin 1, so connect throws and registers no stream.
  EXPECT_THROW(join(source, pass, 1, 0), std::out_of_range);
  EXPECT_EQ(plan.streams().size(), 2u);

  publish(new SimpleInt(1), pass.outputs[0]);
  // Disconnecting drops the stream from both pins and marks downstream obsolete. The remaining
  // stream keeps id 2, so ids are not compacted.
  EXPECT_TRUE(plan.disconnect(first));
  EXPECT_EQ(plan.streams().size(), 1u);
  EXPECT_EQ(source.outputs[0].streams, std::vector<Stream*>{second});
  EXPECT_TRUE(pass.outputs[0].obsolete);
  EXPECT_EQ(plan.streamId(second), 2);
}

TEST_F(ExecutionManager, RemovingAHandlerRemovesItsStreamsAndMarksDownstream) {
  Source& source = add<Source>();
  Watcher& middle = add<Watcher>();
  // Watcher has no pins of its own, so the test gives it one integer input and one integer output
  // so it can be chained.
  middle.inputs.append(1);
  middle.outputs.append(1);
  setPinType(ObjectType::INTEGER, middle.inputs[0]);
  setPinType(ObjectType::INTEGER, middle.outputs[0]);
  PassThrough& after = add<PassThrough>();
  join(source, middle);
  join(middle, after);
  publish(new SimpleInt(1), after.outputs[0]);

  plan.removeHandler(&middle);
  EXPECT_TRUE(plan.streams().empty());
  EXPECT_TRUE(source.outputs[0].streams.empty());
  EXPECT_TRUE(after.inputs[0].streams.empty());
  EXPECT_TRUE(after.outputs[0].obsolete);
  EXPECT_EQ(plan.handlers().size(), 2u);
  // The remaining handler keeps id 3 after id 2 is removed.
  EXPECT_EQ(plan.handlerId(&after), 3);

  NeverReady& fresh = add<NeverReady>();
  EXPECT_EQ(plan.handlerId(&fresh), 4) << "ids are not reused";
}

TEST_F(ExecutionManager, RemovingThePendingHandlerDuringARunLetsItComplete) {
  add<Source>();
  NeverReady& stuck = add<NeverReady>();
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  EXPECT_EQ(plan.state(), "Running");
  // Removing the only unfinished handler mid-run lets the next step complete the run.
  plan.removeHandler(&stuck);
  EXPECT_EQ(plan.runTicks(), 1);
  EXPECT_EQ(plan.logged.substr(plan.logged.rfind("Analysis")), "Analysis completed in 0.000 seconds!\n");
}

TEST_F(ExecutionManager, ClearForgetsAndRenumbers) {
  NeverReady& first = add<NeverReady>();
  NeverReady& second = add<NeverReady>();
  Stream* stream = plan.connect(std::make_unique<Stream>(&plan), &add<Source>(), &add<Sink>(), 0, 0);
  std::vector<ZarnHandler*> handlers;
  for (const auto& entry : plan.handlers()) handlers.push_back(entry.second);
  plan.clear();
  EXPECT_TRUE(plan.handlers().empty());
  // An unregistered handler has id 0.
  EXPECT_EQ(plan.handlerId(&first), 0);
  // After clear, ids restart at 1 in registration order: second becomes 1. first follows because
  // handlers() iterates in id order.
  plan.registerHandler(&second);
  for (ZarnHandler* handler : handlers)
    if (handler != &second) plan.registerHandler(handler);
  plan.registerStream(stream);
  EXPECT_EQ(plan.handlerId(&second), 1);
  EXPECT_EQ(plan.handlerId(&first), 2);
  EXPECT_EQ(plan.streamId(stream), 1);
}

TEST(ExecutionManagerLifetime, ClosingThePlanDeletesHandlersAndStreams) {
  bool deleted = false;
  {
    RecordingManager plan;
    // The manager is destroyed at the end of the block and must delete its handlers and the
    // connected stream.
    plan.registerHandler(new Mortal(&plan, deleted));
    Source* source = new Source(&plan);
    Sink* sink = new Sink(&plan);
    plan.registerHandler(source);
    plan.registerHandler(sink);
    plan.connect(std::make_unique<Stream>(&plan), source, sink, 0, 0);
  }
  EXPECT_TRUE(deleted);
}

// Handlers on a cycle of streams would wait for each other for ever: the
// static check names them.
TEST_F(ExecutionManager, StaticCheckReportsACycleOfStreams) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> streams;  // between handlers 1..4
    const char* cycle;                         // null: none
  } cases[] = {
      {"self-loop", {{2, 2}}, "Cycle of streams: handler 2 (Pass) -> handler 2 (Pass)\n"},
      {"three handlers",
       {{1, 2}, {2, 3}, {3, 1}},
       "Cycle of streams: handler 1 (Pass) -> handler 2 (Pass) -> handler 3 (Pass) -> handler 1 (Pass)\n"},
      {"behind a chain",
       {{1, 2}, {2, 3}, {3, 4}, {4, 3}},
       "Cycle of streams: handler 3 (Pass) -> handler 4 (Pass) -> handler 3 (Pass)\n"},
      {"two paths to one handler", {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingManager manager;
    for (int id = 1; id <= 4; ++id) {
      auto* pass = new PassThrough(&manager);
      // Inputs are made optional so handlers without incoming streams pass the check, and only a
      // cycle can fail it.
      pass->inputs[0].required = false;
      manager.registerHandler(pass);
    }
    // handlers() is looked up by id, so the pairs name handlers 1 to 4 in creation order.
    for (const auto& [from, to] : c.streams)
      manager.connect(std::make_unique<Stream>(&manager), manager.handlers().at(from),
                      manager.handlers().at(to), 0, 0);
    manager.postEvent(EVENT_RUN);
    if (c.cycle) {
      EXPECT_EQ(manager.logged,
                std::string("Performing Analysis:\nStatic check...\n") + c.cycle + "Static check failed!\n");
      EXPECT_EQ(manager.state(), "Idle");
    } else {
      // rfind with position 0 only matches at the start, so this checks that the log begins with
      // the normal run prefix.
      EXPECT_EQ(manager.logged.rfind(kRunStart, 0), 0u) << manager.logged;
    }
  }
}

// Publishing at the head of a long chain marks the chain obsolete without a
// call per handler on the stack, and the chain runs in one step.
TEST_F(ExecutionManager, LongChainNeedsNoStackPerHandler) {
  // Each of the 300000 pass-throughs adds 1, so a head value of 0 reaches the sink as 300000.
  const int length = 300000;
  Source& source = add<Source>(0);
  ZarnHandler* previous = &source;
  for (int i = 0; i < length; ++i) {
    PassThrough& pass = add<PassThrough>();
    join(*previous, pass);
    previous = &pass;
  }
  Sink& sink = add<Sink>();
  join(*previous, sink);
  EXPECT_EQ(plan.run(), std::string(kRunStart) + "Analysis completed in 0.000 seconds!\n");
  EXPECT_EQ(sink.received, std::vector<int>{length});
  // A new value at the head reaches the end of the chain again.
  source.value = 5;
  markOutputsObsolete(source);
  EXPECT_TRUE(previous->outputs[0].obsolete);
  plan.run();
  // A head value of 5 reaches the sink as 300000 + 5.
  EXPECT_EQ(sink.received, (std::vector<int>{length, length + 5}));
}

// Running out of memory says so, with what the process could still obtain.
TEST_F(ExecutionManager, OutOfMemorySaysWhatIsWrong) {
  class Exhausting : public NeverReady {
   public:
    using NeverReady::NeverReady;
    // Throws on its first visit, so the run fails at the first tick.
    void execute() override { throw std::bad_alloc(); }
  };
  add<Exhausting>();
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  const std::string failure =
      "Execution error (handler 105): std::bad_alloc: the handler needs more memory than the process can "
      "obtain (";
  ASSERT_EQ(plan.logged.rfind(std::string(kRunStart) + failure, 0), 0u) << plan.logged;
  // Only the prefix and the closing fragment are checked, because the available byte count differs
  // from run to run.
  EXPECT_NE(plan.logged.find("B available)!\nAnalysis terminated by error ("), std::string::npos)
      << plan.logged;
}
