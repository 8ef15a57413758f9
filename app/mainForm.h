#pragma once
#include <wx/filehistory.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GLCanvasIntermediatePanel.h"
#include "app/UserPaneManager.h"
#include "app/ViewMenu.h"
#include "app/WorkbenchWindow.h"
#include "app/_mainForm.h"
#include "framework/HandlerCatalogue.h"
#include "plan/ContextRegistry.h"
#include "plan/OutputBlocks.h"
#include "plan/StateMachine.h"

class AnalysisPlanner;
class HandlerFactory;
class ParameterWidgetFactory;
class PlanRecoveryKeeper;

// The main window: routes every tool and menu command to the part of the
// program that owns it (project commands here, plan commands to the planner,
// view and plan-run commands to the most recently activated panel of their
// kind), keeps the View menu in step with the panes, and shows what the
// current plan holds in the Streams and Output Port Data panes. A command
// that fails shows its error and the program goes on.
class mainForm : public _mainForm, public WorkbenchWindow {
 public:
  explicit mainForm(const HandlerFactory& factory);
  ~mainForm() override;

  // Opens plan (.xap) and project (.zrx) files, as from the command line.
  void openFiles(const std::vector<std::wstring>& paths) override;
  AnalysisPlanner& planner() { return *planner_; }
  ContextRegistry& registry() { return registry_; }
  // The "Controls" pane, parent of the parameter containers.
  wxWindow& controlsPane() { return *controls_; }
  UserPaneManager& userPanes() { return userPanes_; }
  // Where the views of handler widgets go: the Controls pane, with the
  // toolbar's commands and state.
  ViewHost viewHost();
  // The factory of this window's parameter widgets: containers in the
  // Controls pane, pictures in the views area.
  std::unique_ptr<ParameterWidgetFactory> widgetFactory();
  ViewsArea& viewsArea() { return *views_; }
  // Runs the current plan, as the Run command does.
  void runCurrentPlan();
  // The panes as they are at the start, for the window's present size.
  void resetLayout();
  // Keeps copies of the modified plans in folder (PlanRecovery) and offers
  // those that a program which did not end left there.
  void keepRecoveryCopies(const std::string& folder);
  // Runs a command; what it throws is shown and the program goes on.
  template <typename Command>
  void guarded(Command command);

  void appendOutput(const std::wstring& text) override;
  void appendPlanOutput(const void* plan, const std::wstring& name, const std::wstring& text) override;
  void showError(const std::wstring& message) override;
  void showProject(const std::vector<ProjectPlan>& listed) override;
  void showPlanState(AnalysisPlannerPanel* shown) override;
  void noteRecentFile(const std::wstring& path) override;
  void popupBelowTool(wxMenu& menu, int toolId) override;

 private:
  void OnCommand(wxCommandEvent& event);
  void onClose(wxCloseEvent& event);
  void onRecentFile(wxCommandEvent& event);
  void onTextureButton(wxCommandEvent& event);
  void openProjectDialog();
  void saveProjectDialog();
  void showAbout();
  void addTextureRow(const wxString& path, const wxColour& colour);
  // Reads the listed shape files, the gauge showing progress, and gives them
  // to every view; files that fail are named in the Output pane.
  void applyTextures();
  void setInitialToolStates();
  // Run on Change on or off, with its menu item and tool.
  void setRunOnChange(bool on);
  void fillStreams(AnalysisPlannerPanel* shown);
  void fillPortData(AnalysisPlannerPanel* shown);

  ContextRegistry registry_;
  HandlerCatalogue catalogue_;
  UserPaneManager userPanes_;
  AnalysisPlanner* planner_;
  wxFileHistory recent_;
  ViewMenu viewMenu_;
  OutputBlocks outputBlocks_;
  // Shared by every network view.
  std::unique_ptr<StateMachine> viewMachine_;
  std::unique_ptr<PlanRecoveryKeeper> recovery_;
};
