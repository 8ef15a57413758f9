#pragma once
#include <wx/aui/auibook.h>
#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>
#include <optional>
#include <vector>

#include "plan/ContextRegistry.h"
#include "plan/PlanWorkspace.h"
#include "plan/PlannerEditor.h"
#include "plan/StepDriver.h"

class AnalysisPlannerPanel;
class HandlerCatalogue;
class HandlerDefinition;
class HandlerFactory;
class ZarnHandler;
class WorkbenchWindow;

// The "Analysis Planner" pane: one tab per open plan (a placeholder when
// there is none), the current plan's name and description, and the driver
// of runs: while a plan runs, its steps are fed from idle time in slices of
// about 15 ms, so the window repaints and takes input during the run.
class AnalysisPlanner : public wxPanel, public PlanWorkspace {
 public:
  AnalysisPlanner(wxWindow* parent, WorkbenchWindow& window, ContextRegistry& registry,
                  const HandlerFactory& factory, HandlerCatalogue& catalogue);
  ~AnalysisPlanner() override;

  // The planner's own commands: 1031 new plan, 1032 open plans, 1035-1039
  // the catalogue's group menus, and the Edit menu's.
  void command(int commandId);
  // Defines a new handler of the type in the current plan (a new plan when
  // none is open): the definition window, then the handler at the view
  // position (none: a free spot of the visible canvas), selected. A failure
  // is shown and leaves the plan unchanged.
  void newHandler(int type, std::optional<wxPoint> at = std::nullopt);
  // A new popup menu of every catalogue group, for the plan's context menu.
  wxMenu* addHandlerMenu(wxPoint at);
  // Edits the definition of a handler of the plan.
  void editHandler(AnalysisPlannerPanel& panel, ZarnHandler& handler);
  // Shows the panel's tab (none: the placeholder) and makes it current.
  void activatePlan(AnalysisPlannerPanel* panel);
  AnalysisPlannerPanel* current() const { return current_; }
  // Closes the current plan, asking when it is modified.
  void closeCurrent();
  // Run on Change, for every open plan (on at the start, not stored).
  void setRunOnChange(bool on);
  bool runOnChange() const { return runOnChange_; }
  // Every open plan panel, in tab order.
  std::vector<AnalysisPlannerPanel*> panels() const;

  // Services of the plan panels.
  ContextRegistry& registry() { return registry_; }
  WorkbenchWindow& window() { return window_; }
  // The editor machine shared by every plan panel.
  const StateMachine& editorMachine() const { return *editorMachine_; }
  void showError(const std::wstring& message) override;
  // The plan's title, modified mark or state changed: the tab's title now,
  // the panes that show the plan once the current event is handled.
  void planChanged(AnalysisPlannerPanel& panel);
  // A plan began a run: keep its boxes and the status bar moving.
  void runStarted();

 protected:
  AnalysisPlan* createPlan(const std::wstring& path) override;
  void showPlan(AnalysisPlan& plan) override;
  void destroyPlan(AnalysisPlan& plan) override;
  UnsavedAnswer askUnsaved(const std::vector<AnalysisPlan*>& modified) override;
  bool savePlan(AnalysisPlan& plan) override;
  void showProject(const std::vector<ProjectPlan>& listed) override;

 private:
  void newPlan();
  void openPlanDialog();
  void onIdle(wxIdleEvent& event);
  void onRunTimer(wxTimerEvent& event);
  void onPageChanged(wxAuiNotebookEvent& event);
  void onPageClose(wxAuiNotebookEvent& event);
  void toggleDescription();
  bool anyRunWorking() const;
  // Undo, redo, cut, copy and paste: of the text field that has the keyboard,
  // else of the current plan's handlers (through the system clipboard, so
  // between plans too).
  void editCommand(int commandId);
  // Shows the definition window; on accept, applies the definition to the
  // panel's plan as one edit to undo and selects the handler.
  void define(AnalysisPlannerPanel& panel, HandlerDefinition& definition, bool atFreeSpot = false);

  WorkbenchWindow& window_;
  ContextRegistry& registry_;
  const HandlerFactory& factory_;
  HandlerCatalogue& catalogue_;
  std::vector<std::unique_ptr<wxMenu>> groupMenus_;  // by group number
  std::unique_ptr<StateMachine> editorMachine_ = PlannerEditor::buildMachine();
  StepDriver driver_;
  bool runOnChange_ = true;
  wxTimer runTimer_;
  wxAuiNotebook* notebook_;
  wxStaticText* placeholder_;
  wxTextCtrl* nameField_;
  wxTextCtrl* descriptionField_;
  wxBitmapButton* describeButton_;
  AnalysisPlannerPanel* current_ = nullptr;
  bool statePending_ = false;  // a refresh of the panes is queued
};
