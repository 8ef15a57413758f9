/*
 * Keeps a pending flag for one plan and turns it into stop and run events.
 */
#include "plan/RunOnChange.h"

#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"

void RunOnChange::setEnabled(bool on) {
  enabled_ = on;
  if (!on) pending_ = false;
}

void RunOnChange::changed() {
  if (enabled_) pending_ = true;
}

bool RunOnChange::act() {
  if (!pending_) return false;
  bool posted = false;
  if (plan_.isRunning()) {
    plan_.postEvent(EVENT_STOP);
    posted = true;
  }
  // The flag stays set while the plan is not idle, so the next act() retries.
  if (!plan_.isIdle()) return posted;  // paused: the user decides
  pending_ = false;
  plan_.postEvent(EVENT_RUN);
  return true;
}
