/*
 * A state takes its parent from the machine it joins; addSubMachine replaces any nested machine
 * the state had.
 */
#include "plan/State.h"

#include "plan/StateMachine.h"

State::State(StateMachine& machine, const std::wstring& name, StateHook entry, StateHook exit)
    : entry(entry), exit(exit), machine_(&machine), parent_(machine.parent()), name_(name) {}

State::~State() = default;

StateMachine& State::addSubMachine() {
  subMachine_ = std::make_unique<StateMachine>(this);
  return *subMachine_;
}
