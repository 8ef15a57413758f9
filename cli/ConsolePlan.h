#pragma once
#include <csignal>
#include <string>

#include "cli/ConsoleProgress.h"
#include "cli/QuietLog.h"
#include "plan/AnalysisPlan.h"

// A plan whose log lines go to standard output as they are logged (with
// quiet, only the failures) and whose progress goes to a console progress
// reporter. It remembers whether the last run completed ("Analysis completed
// in ...").
class ConsolePlan : public AnalysisPlan {
 public:
  // progress (not owned; may be null: no progress) must outlive the plan.
  explicit ConsolePlan(const HandlerFactory& factory, bool quiet = false,
                       ConsoleProgress* progress = nullptr);

  void log(const std::wstring& message) override;
  // Warnings about the plan file go to standard error.
  void warn(const std::wstring& line) override;

  bool completed() const { return completed_; }

  // A stop requested (flag set, by a signal handler) while the last step ran
  // keeps the run from completing: it is left for the Stop command to end.
  void watchStopRequest(const volatile std::sig_atomic_t* flag) { stopRequested_ = flag; }
  bool allHandlersFinished(int* event) override;

 private:
  const volatile std::sig_atomic_t* stopRequested_ = nullptr;
  bool quiet_;
  QuietLog quietLog_;
  ConsoleProgress* progress_;
  bool completed_ = false;
};
