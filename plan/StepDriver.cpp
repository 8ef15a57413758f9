/*
 * Posts tick events to each running plan, round after round, until no plan is running or the time
 * budget is spent.
 */
#include "plan/StepDriver.h"

#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"

bool StepDriver::runSlice(const std::vector<ZarnExecutionManager*>& plans, long long budgetMs) const {
  const long long until = clockMs_() + budgetMs;
  bool anyRunning = true;
  for (unsigned round = 1; anyRunning; ++round) {
    anyRunning = false;
    for (ZarnExecutionManager* plan : plans) {
      if (!plan->isRunning()) continue;
      plan->postEvent(EVENT_TICK);
      anyRunning = anyRunning || plan->isRunning();
    }
    // The clock is read only every kRoundsPerClockRead rounds, so a slice can run up to fifteen
    // rounds past its budget.
    if (anyRunning && round % kRoundsPerClockRead == 0 && clockMs_() >= until) break;
  }
  return anyRunning;
}
