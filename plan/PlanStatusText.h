#pragma once
#include <string>

class ZarnExecutionManager;

// The status bar's text about a plan: while it runs or is paused, its running
// time (paused time left out) and the work under way; afterwards how the run
// ended ("Completed in 0.02 s", "Failed: ...", "Stopped", "Not started: ...").
// A notice (an edit refused, a paste that failed) follows; one given while
// the plan ran or was paused lasts only as long as that run.
class PlanStatusText {
 public:
  // A notice to show until the next action; busy: the plan runs or is paused.
  void notice(const std::wstring& text, bool busy);
  // The user acted on the plan: the outcome of the last run and the notice go.
  void nextAction(ZarnExecutionManager& plan);
  // progress: what the handler at work is doing, may be empty.
  std::wstring text(const ZarnExecutionManager& plan, const std::wstring& progress) const;

 private:
  std::wstring notice_;
  bool noticeWhileBusy_ = false;
};
