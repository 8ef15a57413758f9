#pragma once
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

 private:
  bool quiet_;
  QuietLog quietLog_;
  ConsoleProgress* progress_;
  bool completed_ = false;
};
