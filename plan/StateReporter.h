#pragma once

class State;

// Told the current state of a context after each processing of its events.
class StateReporter {
 public:
  virtual ~StateReporter() = default;
  virtual void stateChanged(State* /*current*/) {}
};
