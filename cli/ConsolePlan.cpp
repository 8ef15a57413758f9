/*
 * Sends a plan's log lines to standard output (filtered by the quiet log when quiet) and its
 * warnings to standard error, clearing any progress line first. It tracks completion from the
 * run's start and finish messages and lets a stop flag keep a run from finishing.
 */
#include "cli/ConsolePlan.h"

#include <cstdio>

#include "model/TextConversion.h"

ConsolePlan::ConsolePlan(const HandlerFactory& factory, bool quiet, ConsoleProgress* progress)
    : AnalysisPlan(factory), quiet_(quiet), progress_(progress) {
  setProgressReporter(progress_);
}

void ConsolePlan::log(const std::wstring& message) {
  if (message.rfind(L"Performing Analysis:", 0) == 0) completed_ = false;
  if (message.rfind(L"Analysis completed in ", 0) == 0) completed_ = true;
  // When quiet, a message the quiet log reduces to empty text prints nothing and leaves the
  // progress line untouched.
  const std::wstring shown = quiet_ ? quietLog_.pass(message) : message;
  if (shown.empty()) return;
  if (progress_) progress_->clearLine();
  std::fputs(toNarrow(shown).c_str(), stdout);
  std::fflush(stdout);
}

bool ConsolePlan::allHandlersFinished(int* event) {
  if (stopRequested_ && *stopRequested_) return false;
  return AnalysisPlan::allHandlersFinished(event);
}

void ConsolePlan::warn(const std::wstring& line) {
  if (progress_) progress_->clearLine();
  std::fputs(toNarrow(line).c_str(), stderr);
}
