#pragma once
// An execution manager that records its output and runs on a clock the test sets.
#include <string>

#include "model/TextConversion.h"
#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"

class RecordingManager : public ZarnExecutionManager {
 public:
  void log(const std::wstring& message) override { logged += toNarrow(message); }
  void repaintNow() override { ++repaints; }

  std::string state() const { return toNarrow(current()->name()); }
  // Posts ticks until the machine is idle again (at most limit); the number posted.
  int runTicks(int limit = 100) {
    int ticks = 0;
    while (!isIdle() && ticks < limit) {
      postEvent(EVENT_TICK);
      ++ticks;
    }
    return ticks;
  }
  // Runs the plan to its end; what this run logged.
  std::string run() {
    logged.clear();
    postEvent(EVENT_RUN);
    runTicks();
    return logged;
  }

  std::string logged;
  int repaints = 0;
  long long now = 0;

 protected:
  long long clockMs() const override { return now; }
};
