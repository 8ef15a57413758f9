#pragma once
#include <deque>
#include <vector>

#include "plan/Action.h"
#include "plan/Condition.h"
#include "plan/StateAction.h"

class State;

// One running instance of a machine definition: its current state, its queue
// of event records, and the hooks the definition calls on it.
class TransitionContext : public Condition, public Action, public StateAction {
 public:
  // Null before the machine is started.
  State* current() const { return current_; }
  // Appends an event record (event number first, then its payload) to be
  // processed after those already queued; used from inside hooks.
  void queueEvent(std::vector<int> record) { queue_.push_back(std::move(record)); }
  // Whether records wait to be processed.
  bool hasQueuedEvents() const { return !queue_.empty(); }

 private:
  friend class StateMachine;

  State* current_ = nullptr;
  std::deque<std::vector<int>> queue_;
};
