#pragma once

class ZarnExecutionManager;

// Run on Change for one plan: a change the user makes (a parameter, a pick
// in a viewer, an edit in a network view) runs what it made obsolete, without
// the Run command. A change while the plan rests starts a run; a change
// during a run stops it and runs again, so that the new run starts from the
// changed handler (the handlers that stayed current report done at once);
// a paused run waits for the user. The window calls act() from idle time.
class RunOnChange {
 public:
  explicit RunOnChange(ZarnExecutionManager& plan) : plan_(plan) {}

  // Off: changes wait for the Run command; a change noted is forgotten.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // The user changed the plan's parameters.
  void changed();
  bool pending() const { return pending_; }
  // Acts on a pending change: stops a running plan, then runs a resting
  // one. True when it posted an event.
  bool act();

 private:
  ZarnExecutionManager& plan_;
  bool enabled_ = true;
  bool pending_ = false;
};
