#pragma once
#include <string>

#include "plan/AnalysisPlan.h"

// A plan whose log lines go to standard output as they are logged. It
// remembers whether the last run completed ("Analysis completed in ...").
class ConsolePlan : public AnalysisPlan {
 public:
  using AnalysisPlan::AnalysisPlan;

  void log(const std::wstring& message) override;
  // Warnings about the plan file go to standard error.
  void warn(const std::wstring& line) override;

  bool completed() const { return completed_; }

 private:
  bool completed_ = false;
};
