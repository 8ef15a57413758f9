#pragma once
#include <string>

// How a plan's last run ended, kept for the status bar until the user's next
// action on the plan.
struct RunOutcome {
  enum class Kind { NONE, COMPLETED, FAILED, STOPPED, NOT_STARTED };
  Kind kind = Kind::NONE;
  double seconds = 0.0;  // running time of a completed run
  std::wstring handler;  // the handler that failed the run or its static check
  std::wstring reason;   // and why
};
