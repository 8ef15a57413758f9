#pragma once
#include "plan/Action.h"
#include "plan/Condition.h"

class State;

// A transition of a state: taken on `event` (0: without event) when the
// guard, if any, holds.
struct Transition {
  State* target = nullptr;  // none: the owning machine's parent becomes current
  int event = 0;
  ConditionHook guard = nullptr;
  ActionHook action = nullptr;
};
