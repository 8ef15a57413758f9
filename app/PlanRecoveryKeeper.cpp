/*
 * Keeps recovery copies of the planner's open plans and offers to restore those an earlier session
 * left behind. The constructor starts the timer only when the recovery folder works. Each Notify
 * then rewrites the copies from the planner's current plans, and offerLeftovers asks once whether
 * to restore the leftovers before it discards them.
 */
#include "app/PlanRecoveryKeeper.h"

#include <wx/msgdlg.h>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"

PlanRecoveryKeeper::PlanRecoveryKeeper(AnalysisPlanner& planner, wxWindow* parent, const std::string& folder)
    : planner_(planner), parent_(parent), recovery_(folder) {
  // Without a working folder the timer never starts, so Notify never runs.
  if (recovery_.working()) Start(PlanRecovery::kIntervalMs);
}

void PlanRecoveryKeeper::offerLeftovers() {
  const std::vector<RecoveredPlan> left = recovery_.leftovers();
  if (left.empty()) {
    recovery_.discardLeftovers();  // sessions that ended with nothing modified
    return;
  }
  const wxString question = left.size() == 1 ? wxString("Restore 1 unsaved plan?")
                                             : wxString::Format("Restore %zu unsaved plans?", left.size());
  wxMessageDialog dialog(parent_, question, "Unsaved plans", wxYES_NO | wxICON_QUESTION);
  dialog.SetYesNoLabels("&Restore", "&Discard");
  if (dialog.ShowModal() == wxID_YES) {
    if (AnalysisPlan* last = planner_.restorePlans(left))
      planner_.activatePlan(dynamic_cast<AnalysisPlannerPanel*>(last));
    // Writing this session's copies before discarding the leftovers means restored plans still
    // have a copy if the program ends before the next timer tick.
    recovery_.update(planner_.plans());  // copies of this session before the old ones go
  }
  recovery_.discardLeftovers();
}

void PlanRecoveryKeeper::Notify() { recovery_.update(planner_.plans()); }
