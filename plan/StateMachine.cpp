/*
 * Runs machine definitions against a TransitionContext that holds the current state and an event
 * queue. Events are queued, then dispatched in order. Each dispatch fires transitions, searching
 * from the current state up through its ancestors, until none applies. The definition stays const
 * while running, so all changing state lives in the context.
 */
#include "plan/StateMachine.h"

#include <stdexcept>

#include "model/TextConversion.h"
#include "plan/StateEvent.h"
#include "plan/StateReporter.h"
#include "plan/TransitionContext.h"

StateMachine::StateMachine(State* parent) : parent_(parent) {
  if (parent) {
    // Nested machines share the root's name map, so names resolve across the whole tree; emplace
    // keeps the first state registered under a duplicate name.
    names_ = parent->machine().names_;
  } else {
    ownNames_ = std::make_unique<std::map<std::wstring, State*>>();
    names_ = ownNames_.get();
  }
  addState(parent ? parent->name() + L".Start" : L"Start");
}

StateMachine::~StateMachine() = default;

State& StateMachine::addState(const std::wstring& name, StateHook entry, StateHook exit) {
  states_.push_back(std::make_unique<State>(*this, name, entry, exit));
  State& state = *states_.back();
  names_->emplace(name, &state);
  return state;
}

void StateMachine::addTransition(int event, ConditionHook guard, ActionHook action, const std::wstring& from,
                                 const std::wstring& to) {
  State* source = find(from);
  // An empty target name makes a transition that leaves the machine, returning to the state that
  // holds it, or to null at the root, which ends dispatch.
  State* target = to.empty() ? nullptr : find(to);
  if (!source || (!to.empty() && !target))
    throw std::invalid_argument("unknown state in transition " + toNarrow(from) + " -> " + toNarrow(to));
  source->addTransition(Transition{target, event, guard, action});
}

State* StateMachine::find(const std::wstring& name) const {
  auto it = names_->find(name);
  return it == names_->end() ? nullptr : it->second;
}

void StateMachine::start(TransitionContext& context) const {
  context.current_ = &startState();
  int none[1] = {EVENT_NONE};
  // A record holding EVENT_NONE fires only eventless transitions, which runs the chain from Start.
  dispatch(context, none);
  report(context);
}

void StateMachine::postEvent(TransitionContext& context, std::vector<int> record) const {
  context.queueEvent(std::move(record));
  processEvents(context);
}

void StateMachine::processEvents(TransitionContext& context) const {
  while (!context.queue_.empty()) {
    // Taken off the queue first, so that hooks may queue (or post) more.
    std::vector<int> record = std::move(context.queue_.front());
    context.queue_.pop_front();
    if (!record.empty()) dispatch(context, record.data());
  }
  report(context);
}

void StateMachine::dispatch(TransitionContext& context, int* record) const {
  while (context.current_ && step(context, record)) {
  }
}

// One attempt to fire a transition from the current state, climbing to its
// ancestors; true when the context moved.
bool StateMachine::step(TransitionContext& context, int* record) {
  // A transition that consumes the event zeroes it in place, so each event fires at most one
  // transition; eventless transitions still fire while an event is pending.
  int& pending = record[0];
  for (State* state = context.current_; state; state = state->parent()) {
    for (const Transition& transition : state->transitions()) {
      if (transition.event != 0) {
        // Once no event is left, the first evented transition reached ends the chain, and its
        // state becomes current.
        if (pending == 0) {
          context.current_ = state;
          return false;
        }
        if (pending != transition.event) continue;
      }
      if (transition.guard && !(context.*transition.guard)(record)) continue;
      if (transition.action) (context.*transition.action)(record);
      if (pending == transition.event) pending = 0;
      // Only the exit hook of the state that owns the transition runs, and it runs after the
      // action.
      if (state->exit) (context.*(state->exit))();
      State* target = transition.target;
      if (!target) {
        context.current_ = state->parent();
        return true;
      }
      context.current_ = target;
      if (target->entry) (context.*(target->entry))();
      // Entering a state that has a nested machine lands in that machine's Start state, whose
      // eventless transitions the next step tries.
      if (target->subMachine()) context.current_ = &target->subMachine()->startState();
      return true;
    }
  }
  return false;
}

void StateMachine::report(TransitionContext& context) const {
  if (reporter) reporter->stateChanged(context.current_);
}
