#pragma once
#include "framework/ZarnHandler.h"
#include "plan/AnalysisPlan.h"

// The handler with the id in the plan, as its class (throws when it is not one).
template <typename H>
H& handler(const AnalysisPlan& plan, int id) {
  return dynamic_cast<H&>(*plan.handlers().at(id));
}
