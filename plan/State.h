#pragma once
#include <memory>
#include <string>
#include <vector>

#include "plan/StateAction.h"
#include "plan/Transition.h"

class StateMachine;

// A state of a machine definition, with its transitions in the order they are
// tried and an optional nested machine.
class State {
 public:
  State(StateMachine& machine, const std::wstring& name, StateHook entry, StateHook exit);
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  const std::wstring& name() const { return name_; }
  StateMachine& machine() const { return *machine_; }
  // The state that contains this state's machine, or null at the root.
  State* parent() const { return parent_; }
  StateMachine* subMachine() const { return subMachine_.get(); }
  // Creates the nested machine (with its Start state).
  StateMachine& addSubMachine();

  const std::vector<Transition>& transitions() const { return transitions_; }
  void addTransition(const Transition& transition) { transitions_.push_back(transition); }

  StateHook entry;  // run when a transition enters the state
  StateHook exit;   // run when a transition of this state is taken

 private:
  std::vector<Transition> transitions_;
  StateMachine* machine_;
  std::unique_ptr<StateMachine> subMachine_;
  State* parent_;
  std::wstring name_;
};
