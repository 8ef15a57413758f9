#pragma once
#include <string>
#include <vector>

#include "io/ProjectFile.h"

class AnalysisPlannerPanel;
class wxMenu;

// What the analysis planner asks of the main window.
class WorkbenchWindow {
 public:
  virtual ~WorkbenchWindow() = default;

  // Appends text (with its own line feeds) to the Output pane.
  virtual void appendOutput(const std::wstring& text) = 0;
  // Appends text from a plan (named name) to the Output pane, after a heading
  // naming the plan when another plan or none wrote last; standard output
  // gets the text alone.
  virtual void appendPlanOutput(const void* plan, const std::wstring& name, const std::wstring& text) = 0;
  // Shows an error in a dialog and the Output pane; the program goes on.
  virtual void showError(const std::wstring& message) = 0;
  // Shows the project's plans in the Project pane.
  virtual void showProject(const std::vector<ProjectPlan>& listed) = 0;
  // The plan shown (null: none) or its state changed: streams, port data,
  // status bar.
  virtual void showPlanState(AnalysisPlannerPanel* shown) = 0;
  // Opens plan (.xap) and project (.zrx) files.
  virtual void openFiles(const std::vector<std::wstring>& paths) = 0;
  // A plan file was opened or saved: the recent-files list.
  virtual void noteRecentFile(const std::wstring& path) = 0;
  // Pops the menu up 30 pixels below the top-left corner of the tool,
  // which looks pressed meanwhile.
  virtual void popupBelowTool(wxMenu& menu, int toolId) = 0;
};
