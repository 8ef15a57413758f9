#pragma once
#include <wx/timer.h>
#include <wx/window.h>

#include <string>

#include "plan/PlanRecovery.h"

class AnalysisPlanner;

// The window's side of PlanRecovery: every PlanRecovery::kIntervalMs it
// brings the copies of the planner's plans up to date, and at the start it
// offers the plans that a program which did not end left behind.
class PlanRecoveryKeeper : public wxTimer {
 public:
  PlanRecoveryKeeper(AnalysisPlanner& planner, wxWindow* parent, const std::string& folder);

  // When plans were left, asks "Restore N unsaved plans?": Restore opens
  // them as modified tabs under their own file names, Discard drops them.
  void offerLeftovers();

  void Notify() override;

 private:
  AnalysisPlanner& planner_;
  wxWindow* parent_;
  PlanRecovery recovery_;
};
