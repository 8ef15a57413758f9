#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ExecutionManagerInterface.h"
#include "plan/RunOutcome.h"
#include "plan/StateMachine.h"
#include "plan/TransitionContext.h"

class Stream;
class ZarnHandler;

// Owns the handlers and streams of one analysis plan, numbers them, and runs
// the plan with its own state machine:
//   Idle (Finished, Terminated) --27--> Working (Ready -> Running <-> Paused)
// Run (27) checks the plan, prepares every handler and enters Running; each
// tick (20) executes every unfinished handler once in ascending id; the run
// completes when no handler is left unfinished, ends by error after a step in
// which a handler failed, and can be paused (41), resumed (27) and stopped (48).
// An exception escaping a handler's execute() or prepareRun() fails that handler
// with the exception's text.
//
// The notification operations (log, requestRepaint, repaintNow, streamChanged)
// do nothing here; the planner panel overrides them.
class ZarnExecutionManager : public TransitionContext, public ExecutionManagerInterface {
 public:
  // Builds the execution machine and starts it: the manager is Idle.
  ZarnExecutionManager();
  // Closing the plan: deletes every stream, then every handler.
  ~ZarnExecutionManager() override;

  // Guards and actions of the execution machine.
  bool allHandlersFinished(int* event) override;
  bool staticCheck(int* event) override;
  void initialiseRun(int* event) override;
  void executeStep(int* event) override;
  void pauseAnalysis(int* event) override;
  void resumeAnalysis(int* event) override;
  void beginAnalysis(int* event) override;
  void completeAnalysis(int* event) override;
  void terminateByUser(int* event) override;
  void terminateByError(int* event) override;
  void reportStaticCheckFailure(int* event) override;

  // Detaches every stream of the handler (inputs first), calls removing(), deletes it.
  virtual void removeHandler(ZarnHandler* handler);
  // Registers the stream (owned from now on; its owner should be this manager)
  // and joins output sourceIndex of source to input sinkIndex of sink. No type
  // check. Throws std::out_of_range for a pin index the handlers lack.
  virtual Stream* connect(std::unique_ptr<Stream> stream, ZarnHandler* source, ZarnHandler* sink,
                          int sourceIndex, int sinkIndex);
  // Unregisters, detaches (pinDisconnected on both ends) and deletes the stream.
  virtual bool disconnect(Stream* stream);
  // A handler failed the static check, for the reason given; nothing here.
  virtual void staticCheckFailed(ZarnHandler& /*handler*/, const std::wstring& /*reason*/) {}
  void requestRepaint() override {}
  virtual void repaintNow() {}
  void log(const std::wstring& /*message*/) override {}
  void streamChanged(Stream& /*stream*/) override {}
  // The listener to the progress handlers report during a run (not owned; null:
  // nobody listens).
  void setProgressReporter(ProgressReporter* reporter) { progressReporter_ = reporter; }
  ProgressReporter* progressReporter() const override { return progressReporter_; }
  // Forgets every handler and stream without deleting them and restarts the
  // ids at 1; the caller registers them again.
  virtual void clear();
  virtual void registerStream(Stream* stream);

  // Takes ownership of the handler and gives it the next id.
  void registerHandler(ZarnHandler* handler);
  // Takes ownership of the handler under an id not below the next one; later
  // handlers get ids after it.
  void registerHandler(ZarnHandler* handler, int id);
  void handlerFinished(ZarnHandler& handler, const std::wstring& message) override;

  // Posts an event to the execution machine: EVENT_RUN, EVENT_PAUSE, EVENT_STOP
  // (commands) or EVENT_TICK (the execution timer).
  void postEvent(int event);
  // True in Idle and in its nested states (a run that completes while an
  // event is pending rests in Finished or Terminated).
  bool isIdle() const;
  // True while a run is under way and not paused: step events do work.
  bool isRunning() const;
  const StateMachine& machine() const { return *machine_; }

  const std::map<int, ZarnHandler*>& handlers() const { return handlers_; }
  const std::map<int, Stream*>& streams() const { return streams_; }
  // 0 for a handler or stream that is not registered.
  int handlerId(const ZarnHandler* handler) const;
  int streamId(const Stream* stream) const;
  int unfinished() const { return unfinished_; }
  // Milliseconds the current or last run has been running, paused time left out.
  long long runningMs() const;
  // How the last run ended; NONE while one is under way or after forgetOutcome().
  const RunOutcome& outcome() const { return outcome_; }
  void forgetOutcome() { outcome_ = RunOutcome(); }
  // A handler as the user finds it: handler ID "TITLE".
  std::wstring handlerLabel(const ZarnHandler& handler) const;

 protected:
  // Milliseconds of a monotonic clock.
  virtual long long clockMs() const;

 private:
  void buildMachine();
  // Runs a handler operation, turning an escaping exception into its failure.
  static void guarded(ZarnHandler& handler, void (ZarnHandler::*operation)());
  // Adds the time since the run was started or resumed, once.
  void stopClock();
  void forEachHandler(void (ZarnHandler::*operation)());
  std::wstring runSeconds() const;
  const std::vector<ZarnHandler*>& executionOrder();

  int unfinished_ = 0;
  std::unique_ptr<StateMachine> machine_;
  const State* running_ = nullptr;  // the Running state of machine_
  long long runStart_ = 0;
  long long runTime_ = 0;
  bool clockRunning_ = false;
  int nextHandlerId_ = 1;
  int nextStreamId_ = 1;
  std::map<int, ZarnHandler*> handlers_;
  std::unordered_map<const ZarnHandler*, int> handlerIds_;
  std::map<int, Stream*> streams_;
  std::unordered_map<const Stream*, int> streamIds_;
  std::vector<ZarnHandler*> order_;  // handlers_ in id order, for the step loop
  bool orderValid_ = false;
  ProgressReporter* progressReporter_ = nullptr;
  RunOutcome outcome_;
};
