#pragma once
#include <string>
#include <vector>

#include "io/ProjectFile.h"
#include "plan/PlanRecovery.h"

class AnalysisPlan;

// What the user answers when plans with unsaved changes would be closed.
enum class UnsavedAnswer { SAVE, DISCARD, CANCEL };

// The open plans of the main window, in tab order, and the plans the current
// project lists. It fixes the order of the steps that open, close and replace
// plans so that nothing modified is lost without the user's word: a project is
// read before anything closes, modified plans are asked about (Save, Discard,
// Cancel) before they close, and Cancel leaves everything as it was. The
// window fills in the hooks: its tabs, its dialogs and its project tree.
class PlanWorkspace {
 public:
  virtual ~PlanWorkspace() = default;

  // Opens plan files in new plans; a file that fails to read is reported
  // (showError) and the others still open. A file that is open already is
  // not read again: its plan is shown. The last plan opened or shown, if any.
  AnalysisPlan* openPlans(const std::vector<std::wstring>& paths);
  // Opens recovered copies as modified plans under their own file names
  // (none for a plan that was never saved); a copy that fails to read is
  // reported and the others still open. The last plan opened, if any.
  AnalysisPlan* restorePlans(const std::vector<RecoveredPlan>& recovered);
  // Closes one plan, asking first when it is modified. False when the user
  // cancelled or saving failed: the plan stays open.
  bool closePlan(AnalysisPlan& plan);
  // Closes every plan, asking once about the modified ones; false as closePlan.
  bool closeAll();
  // New project: closes every plan (asking) and empties the project's list.
  bool newProject();
  // Reads the project file, then closes every plan (asking), lists the
  // project's plans and opens those marked opened. A project that does not
  // read throws before anything changes; a listed plan that does not read is
  // reported and the others open. False when the user cancelled.
  bool openProject(const std::wstring& path);
  // Writes a project file listing the project's plans and every open plan
  // with a file, relative to the project's folder where they lie below it;
  // open plans are marked opened. Throws ZarnException when it cannot write.
  void saveProject(const std::wstring& path);

  // Opens the project's plan listed at index (as openPlans; shown when it is
  // open already); null when there is none or it does not read.
  AnalysisPlan* openListedPlan(size_t index);

  const std::vector<AnalysisPlan*>& plans() const { return plans_; }
  // The project's plans as listed (FILE relative to listedFolder()).
  const std::vector<ProjectPlan>& listed() const { return listed_.plans; }

 protected:
  // Creates a plan, reads the file into it (throwing what reading throws)
  // and shows it; empty path: a new plan.
  virtual AnalysisPlan* createPlan(const std::wstring& path) = 0;
  // Brings an open plan to the front (its tab).
  virtual void showPlan(AnalysisPlan& plan) = 0;
  // Stops the plan's run and destroys it.
  virtual void destroyPlan(AnalysisPlan& plan) = 0;
  // Asks about the modified plans that are about to close.
  virtual UnsavedAnswer askUnsaved(const std::vector<AnalysisPlan*>& modified) = 0;
  // Saves the plan (asking for a file when it has none); false when cancelled or failed.
  virtual bool savePlan(AnalysisPlan& plan) = 0;
  // Shows the list of the project's plans.
  virtual void showProject(const std::vector<ProjectPlan>& listed) = 0;
  // Shows an error message; the program goes on.
  virtual void showError(const std::wstring& message) = 0;

  // Registers a plan created outside openPlans (a new plan) as open.
  void adopt(AnalysisPlan& plan) { plans_.push_back(&plan); }

 private:
  // Asks about the modified plans among these and saves them when told; true
  // when they may close.
  bool mayClose(const std::vector<AnalysisPlan*>& closing);
  void forget(AnalysisPlan& plan);
  // The open plan read from or saved to this file, or null.
  AnalysisPlan* openPlanOf(const std::wstring& path) const;
  void listProject(ProjectFile project);

  std::vector<AnalysisPlan*> plans_;
  ProjectFile listed_;
};
