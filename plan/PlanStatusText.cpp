/*
 * Builds the status line for a plan from its run state, the outcome the manager keeps, and at most
 * one pending notice.
 */
#include "plan/PlanStatusText.h"

#include "model/TextConversion.h"
#include "plan/ZarnExecutionManager.h"

namespace {

std::wstring withReason(const RunOutcome& outcome) {
  // The handler name alone when there is no reason, else "name: reason".
  return outcome.handler + (outcome.reason.empty() ? L"" : L": " + outcome.reason);
}

std::wstring outcomeText(const RunOutcome& outcome) {
  switch (outcome.kind) {
    case RunOutcome::Kind::NONE: return std::wstring();
    // A run of 0.0234 seconds gives "Completed in 0.02 s".
    case RunOutcome::Kind::COMPLETED: return toWide(formatText("Completed in %.2f s", outcome.seconds));
    case RunOutcome::Kind::FAILED: return L"Failed: " + withReason(outcome);
    case RunOutcome::Kind::STOPPED: return L"Stopped";
    case RunOutcome::Kind::NOT_STARTED: return L"Not started: " + withReason(outcome);
  }
  return std::wstring();
}

}  // namespace

void PlanStatusText::notice(const std::wstring& text, bool busy) {
  notice_ = text;
  noticeWhileBusy_ = busy;
}

void PlanStatusText::nextAction(ZarnExecutionManager& plan) {
  notice_.clear();
  plan.forgetOutcome();
}

std::wstring PlanStatusText::text(const ZarnExecutionManager& plan, const std::wstring& progress) const {
  std::wstring text;
  if (!plan.isIdle()) {
    // A runningMs of 1500 while paused gives "Paused 1.5 s".
    text = toWide(formatText("%s %.1f s", plan.isRunning() ? "Running" : "Paused", plan.runningMs() / 1000.0));
    if (!progress.empty()) text += L" - " + progress;
  } else {
    text = outcomeText(plan.outcome());
  }
  // A notice given while the plan was busy shows only until the plan is idle again; either way it
  // is joined with " | " unless the run text is empty.
  if (!notice_.empty() && (!noticeWhileBusy_ || !plan.isIdle())) text += (text.empty() ? L"" : L" | ") + notice_;
  return text;
}
