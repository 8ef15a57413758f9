/*
 * Runs one analysis plan through a two-level state machine whose guards and actions are this
 * class's own overrides, called back through TransitionContext. Handlers and streams are kept in
 * paired maps, id to pointer and pointer to id. A run counts its unfinished handlers in
 * unfinished_, which handlerFinished lowers and allHandlersFinished tests. Run time builds up in
 * runTime_ across pauses, and outcome_ records how the last run ended. The machine must be built
 * before start() is called on it, as the constructor does.
 */
#include "plan/ZarnExecutionManager.h"

#include <chrono>
#include <exception>
#include <new>
#include <stdexcept>

#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "io/MemoryBudget.h"
#include "model/TextConversion.h"
#include "plan/GraphCycle.h"
#include "plan/StateEvent.h"

ZarnExecutionManager::ZarnExecutionManager() {
  // Start leads to Idle without an event, and Idle waits for EVENT_RUN, so the new manager rests
  // within Idle.
  buildMachine();
  machine_->start(*this);
}

ZarnExecutionManager::~ZarnExecutionManager() {
  // Streams are deleted before handlers; clear() then empties the maps that still hold the deleted
  // pointers.
  for (const auto& entry : streams_) delete entry.second;
  for (const auto& entry : handlers_) delete entry.second;
  clear();
}

void ZarnExecutionManager::buildMachine() {
  machine_ = std::make_unique<StateMachine>();
  StateMachine& idle = machine_->addState(L"Idle").addSubMachine();
  idle.addState(L"Finished");
  idle.addState(L"Terminated");
  StateMachine& working = machine_->addState(L"Working").addSubMachine();
  working.addState(L"Ready");
  running_ = &working.addState(L"Running");
  working.addState(L"Paused");

  StateMachine& m = *machine_;
  m.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  m.addTransition(EVENT_RUN, nullptr, &Action::beginAnalysis, L"Idle", L"Working");
  m.addTransition(0, nullptr, nullptr, L"Working.Start", L"Ready");
  // A state's transitions are tried in the order added, so Ready first tries the guarded move to
  // Running and falls back to Idle only when staticCheck fails.
  m.addTransition(0, &Condition::staticCheck, &Action::initialiseRun, L"Ready", L"Running");
  m.addTransition(0, nullptr, &Action::reportStaticCheckFailure, L"Ready", L"Idle");
  // Tried before the tick transition: after each step (target Running), completion is checked
  // again, and only when it fails does Running wait for the next event.
  m.addTransition(0, &Condition::allHandlersFinished, &Action::completeAnalysis, L"Running", L"Finished");
  m.addTransition(EVENT_TICK, nullptr, &Action::executeStep, L"Running", L"Running");
  m.addTransition(EVENT_PAUSE, nullptr, &Action::pauseAnalysis, L"Running", L"Paused");
  m.addTransition(EVENT_STOP, nullptr, &Action::terminateByUser, L"Running", L"Terminated");
  m.addTransition(EVENT_TERMINATE_BY_ERROR, nullptr, &Action::terminateByError, L"Running", L"Terminated");
  m.addTransition(EVENT_RUN, nullptr, &Action::resumeAnalysis, L"Paused", L"Running");
  m.addTransition(EVENT_STOP, nullptr, &Action::terminateByUser, L"Paused", L"Terminated");
}

bool ZarnExecutionManager::allHandlersFinished(int* /*event*/) { return unfinished_ == 0; }

bool ZarnExecutionManager::staticCheck(int* /*event*/) {
  log(L"Static check...\n");
  bool passed = true;
  for (ZarnHandler* handler : executionOrder()) {
    if (handler->requiredPinsConnected()) continue;
    const std::wstring reason = handler->staticCheckFailure();
    // Only the first failure becomes the outcome; every failing handler still reaches
    // staticCheckFailed.
    if (passed) outcome_ = {RunOutcome::Kind::NOT_STARTED, 0.0, handlerLabel(*handler), reason};
    passed = false;
    staticCheckFailed(*handler, reason);
  }
  // Handlers on a cycle of streams wait for each other for ever.
  std::map<int, std::vector<int>> sinks;
  // Every handler gets an entry, even one without outgoing streams.
  for (const auto& entry : handlers_) sinks[entry.first];
  for (const auto& entry : streams_)
    sinks[handlerId(&entry.second->sourceList->handler())].push_back(
        handlerId(&entry.second->sinkList->handler()));
  const std::vector<int> cycle = findCycle(sinks);
  if (!cycle.empty()) {
    std::wstring line = L"Cycle of streams:";
    // For cycle {3, 5} the line reads "Cycle of streams: handler 3 (A) -> handler 5 (B)".
    for (size_t i = 0; i < cycle.size(); ++i)
      line += (i ? L" ->" : L"") + std::wstring(L" handler ") + std::to_wstring(cycle[i]) + L" (" +
              handlers_.at(cycle[i])->description + L")";
    log(line + L"\n");
    // A cycle becomes the outcome only when no handler failed its pin check.
    if (passed) outcome_ = {RunOutcome::Kind::NOT_STARTED, 0.0, handlerLabel(*handlers_.at(cycle.front())),
                            L"a cycle of streams"};
    passed = false;
  }
  return passed;
}

void ZarnExecutionManager::initialiseRun(int* /*event*/) {
  log(L"Initializing handlers...\n");
  int unsettled = 0;
  for (ZarnHandler* handler : executionOrder()) {
    guarded(*handler, &ZarnHandler::prepareRun);
    // Handlers that report during preparation are not waited for; a failed
    // one is left for the first step to end the run by error.
    if (!handler->isFinished() || handler->status() == RunStatus::FAILED) ++unsettled;
  }
  // Assigned after the loop, so decrements from handlerFinished during preparation are overwritten
  // by this count.
  unfinished_ = unsettled;
  log(L"Executing...\n");
}

void ZarnExecutionManager::executeStep(int* /*event*/) {
  int pending = 0;
  for (ZarnHandler* handler : executionOrder()) {
    if (!handler->isFinished()) {
      guarded(*handler, &ZarnHandler::execute);
      if (!handler->isFinished()) {
        ++pending;
        continue;
      }
    }
    // Already finished handlers are checked here too, so a handler that failed in preparation ends
    // the run on the first tick.
    if (handler->status() == RunStatus::FAILED) {
      // The failed handler stays unfinished, so the run cannot complete
      // before the queued terminate event is processed.
      unfinished_ = pending + 1;
      // Processed after the current tick, taking Running to Terminated.
      queueEvent({EVENT_TERMINATE_BY_ERROR});
      return;
    }
  }
  // Counted afresh so that handlers added or removed during the run cannot
  // leave it hanging.
  unfinished_ = pending;
}

void ZarnExecutionManager::pauseAnalysis(int* /*event*/) {
  forEachHandler(&ZarnHandler::pauseRun);
  // The paused interval is left out: stopClock adds the time so far, and resume restarts runStart_
  // without touching runTime_.
  stopClock();
  repaintNow();
  log(L"Analysis paused...\n");
}

void ZarnExecutionManager::resumeAnalysis(int* /*event*/) {
  runStart_ = clockMs();
  clockRunning_ = true;
  forEachHandler(&ZarnHandler::resumeRun);
  repaintNow();
  log(L"Analysis resumed...\n");
}

void ZarnExecutionManager::beginAnalysis(int* /*event*/) {
  // Clears the previous outcome, so handlerFinished records the first failure of this run.
  forgetOutcome();
  runStart_ = clockMs();
  runTime_ = 0;
  clockRunning_ = true;
  log(L"Performing Analysis:\n");
}

void ZarnExecutionManager::completeAnalysis(int* /*event*/) {
  stopClock();
  // stopClock comes first so runTime_ holds the whole running time.
  outcome_ = {RunOutcome::Kind::COMPLETED, runTime_ / 1000.0, L"", L""};
  repaintNow();
  log(L"Analysis completed in " + runSeconds() + L" seconds!\n");
}

void ZarnExecutionManager::terminateByUser(int* /*event*/) {
  forEachHandler(&ZarnHandler::terminateRun);
  stopClock();
  outcome_ = {RunOutcome::Kind::STOPPED, 0.0, L"", L""};
  repaintNow();
  log(L"Analysis terminated by user (" + runSeconds() + L" seconds)!\n");
}

void ZarnExecutionManager::terminateByError(int* /*event*/) {
  forEachHandler(&ZarnHandler::terminateRun);
  stopClock();
  // Handler and reason are those handlerFinished stored for the first failure.
  outcome_.kind = RunOutcome::Kind::FAILED;  // the handler and its message came with its report
  repaintNow();
  log(L"Analysis terminated by error (" + runSeconds() + L" seconds)!\n");
}

void ZarnExecutionManager::reportStaticCheckFailure(int* /*event*/) { log(L"Static check failed!\n"); }

void ZarnExecutionManager::removeHandler(ZarnHandler* handler) {
  auto id = handlerIds_.find(handler);
  // An unregistered handler is still disconnected and deleted.
  if (id != handlerIds_.end()) {
    handlers_.erase(id->second);
    handlerIds_.erase(id);
    orderValid_ = false;
  }
  for (const PinList* list : {&handler->inputs, &handler->outputs})
    for (const auto& pin : *list)
      while (!pin->streams.empty()) disconnect(pin->streams.front());
  handler->removing();
  // The pointer is invalid from here on.
  delete handler;
}

Stream* ZarnExecutionManager::connect(std::unique_ptr<Stream> stream, ZarnHandler* source, ZarnHandler* sink,
                                      int sourceIndex, int sinkIndex) {
  // These lookups run before release(), so a bad index throws while the unique_ptr still owns the
  // stream: it is deleted and nothing is registered.
  HandlerPin& sourcePin = source->outputs.at(sourceIndex);
  HandlerPin& sinkPin = sink->inputs.at(sinkIndex);
  Stream* joined = stream.release();
  registerStream(joined);
  joined->sourceList = &source->outputs;
  joined->sourceIndex = sourceIndex;
  joined->sinkList = &sink->inputs;
  joined->sinkIndex = sinkIndex;
  sourcePin.attach(joined);
  sinkPin.attach(joined);
  source->pinConnected(sourcePin);
  sink->pinConnected(sinkPin);
  if (joined->owner) joined->owner->streamChanged(*joined);
  return joined;
}

bool ZarnExecutionManager::disconnect(Stream* stream) {
  auto id = streamIds_.find(stream);
  // An unregistered stream is still detached and deleted.
  if (id != streamIds_.end()) {
    streams_.erase(id->second);
    streamIds_.erase(id);
  }
  for (PinList* list : {stream->sourceList, stream->sinkList}) {
    if (!list) continue;
    for (const auto& pin : *list)
      if (pin->detach(stream)) list->handler().pinDisconnected(*pin);
  }
  delete stream;
  return true;
}

void ZarnExecutionManager::clear() {
  handlers_.clear();
  handlerIds_.clear();
  streams_.clear();
  streamIds_.clear();
  // Ids restart at 1, so re-registered objects are numbered afresh.
  nextHandlerId_ = 1;
  nextStreamId_ = 1;
  orderValid_ = false;
}

void ZarnExecutionManager::registerStream(Stream* stream) {
  streams_[nextStreamId_] = stream;
  streamIds_[stream] = nextStreamId_;
  ++nextStreamId_;
}

void ZarnExecutionManager::registerHandler(ZarnHandler* handler) { registerHandler(handler, nextHandlerId_); }

void ZarnExecutionManager::registerHandler(ZarnHandler* handler, int id) {
  // Ids only grow: with next id 4, registering at 10 makes the next automatic id 11, and
  // registering at 7 afterwards throws.
  if (id < nextHandlerId_) throw std::logic_error("registerHandler: id " + std::to_string(id) + " is taken");
  handlers_[id] = handler;
  handlerIds_[handler] = id;
  nextHandlerId_ = id + 1;
  orderValid_ = false;
}

void ZarnExecutionManager::handlerFinished(ZarnHandler& handler, const std::wstring& message) {
  --unfinished_;
  // The first failure of a run is the one the run ends with.
  if (!message.empty() && outcome_.handler.empty()) {
    outcome_.handler = handlerLabel(handler);
    outcome_.reason = message;
  }
  if (!message.empty())
    log(L"Execution error (handler " + std::to_wstring(handler.handlerType()) + L"): " + message + L"!\n");
}

void ZarnExecutionManager::postEvent(int event) { machine_->postEvent(*this, {event}); }

bool ZarnExecutionManager::isIdle() const {
  State* state = current();
  while (state->parent()) state = state->parent();
  return state->name() == L"Idle";
}

// Compares with the Running state's pointer, so Ready and Paused count as not running.
bool ZarnExecutionManager::isRunning() const { return current() == running_; }

int ZarnExecutionManager::handlerId(const ZarnHandler* handler) const {
  auto it = handlerIds_.find(handler);
  // Ids start at 1, so 0 cannot belong to a registered object.
  return it == handlerIds_.end() ? 0 : it->second;
}

int ZarnExecutionManager::streamId(const Stream* stream) const {
  auto it = streamIds_.find(stream);
  return it == streamIds_.end() ? 0 : it->second;
}

long long ZarnExecutionManager::clockMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ZarnExecutionManager::guarded(ZarnHandler& handler, void (ZarnHandler::*operation)()) {
  try {
    (handler.*operation)();
  } catch (const std::bad_alloc& error) {
    handler.reportFailure(toWide(error.what()) +
                          L": the handler needs more memory than the process can obtain (" +
                          toWide(memoryAmount(availableMemoryBytes())) + L" available)");
  } catch (const std::exception& error) {
    handler.reportFailure(toWide(error.what()));
  } catch (...) {
    handler.reportFailure(L"Unknown exception");
  }
}

long long ZarnExecutionManager::runningMs() const {
  // Example: 2000 ms before a pause, then 500 ms since resuming, gives 2500.
  return runTime_ + (clockRunning_ ? clockMs() - runStart_ : 0);
}

std::wstring ZarnExecutionManager::handlerLabel(const ZarnHandler& handler) const {
  return L"handler " + std::to_wstring(handlerId(&handler)) + L" \"" + handler.description + L"\"";
}

void ZarnExecutionManager::stopClock() {
  // A second call adds nothing, because clockRunning_ is already false.
  if (clockRunning_) runTime_ += clockMs() - runStart_;
  clockRunning_ = false;
}

void ZarnExecutionManager::forEachHandler(void (ZarnHandler::*operation)()) {
  for (ZarnHandler* handler : executionOrder()) (handler->*operation)();
}

std::wstring ZarnExecutionManager::runSeconds() const {
  // Reads runTime_, not runningMs(), so it is called after stopClock; runTime_ 2345 prints
  // "2.345".
  return toWide(formatText("%.3f", static_cast<double>(static_cast<float>(runTime_ / 1000.0))));
}

const std::vector<ZarnHandler*>& ZarnExecutionManager::executionOrder() {
  // Rebuilt in ascending id order from handlers_ whenever registering, removing or clearing has
  // reset orderValid_.
  if (!orderValid_) {
    order_.clear();
    for (const auto& entry : handlers_) order_.push_back(entry.second);
    orderValid_ = true;
  }
  return order_;
}
