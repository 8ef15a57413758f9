#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plan/State.h"

class StateReporter;
class TransitionContext;

// A region of a hierarchical state machine definition. The root machine owns
// the name map shared by every machine nested in it; each machine's first
// state is its Start pseudo-state ("Start" at the root, "<parent>.Start" when
// nested). A definition is built once and may drive many contexts.
//
// Dispatch: from the current state, the transitions of the state and then of
// its ancestors are tried in order; a transition that needs an event while
// none is pending makes that state current and stops (a stable state). An
// event is consumed by the transition that names it; transitions without
// event then keep firing until the context rests. Unmatched events are dropped.
class StateMachine {
 public:
  // A root machine (no parent), or the machine nested in parent.
  explicit StateMachine(State* parent = nullptr);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  ~StateMachine();

  // Creates a state; the first state registered under a name keeps it.
  State& addState(const std::wstring& name, StateHook entry = nullptr, StateHook exit = nullptr);
  // Appends a transition to the state named from; an empty `to` gives a
  // transition without target. Throws std::invalid_argument for an unknown name.
  void addTransition(int event, ConditionHook guard, ActionHook action, const std::wstring& from,
                     const std::wstring& to);
  // One transition of a definition table, as addTransition takes it.
  struct Row {
    const wchar_t* from;
    const wchar_t* to;
    int event;
    ConditionHook guard;
    ActionHook action;
  };
  // Appends the table's transitions in order.
  template <size_t N>
  void addTransitions(const Row (&rows)[N]) {
    for (const Row& row : rows) addTransition(row.event, row.guard, row.action, row.from, row.to);
  }
  // The state registered under the name anywhere in the definition, or null.
  State* find(const std::wstring& name) const;

  State* parent() const { return parent_; }
  State& startState() const { return *states_.front(); }
  const std::vector<std::unique_ptr<State>>& states() const { return states_; }

  // Running a context; called on the root machine.
  // Enters the Start state and follows transitions without event.
  void start(TransitionContext& context) const;
  // Queues the record and processes the queue.
  void postEvent(TransitionContext& context, std::vector<int> record) const;
  // Processes queued records in order, including those queued meanwhile;
  // then tells the reporter the current state.
  void processEvents(TransitionContext& context) const;

  StateReporter* reporter = nullptr;

 private:
  void dispatch(TransitionContext& context, int* record) const;
  static bool step(TransitionContext& context, int* record);
  void report(TransitionContext& context) const;

  State* parent_;
  std::vector<std::unique_ptr<State>> states_;
  std::unique_ptr<std::map<std::wstring, State*>> ownNames_;  // root only
  std::map<std::wstring, State*>* names_;
};
