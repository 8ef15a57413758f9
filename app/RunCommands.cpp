/*
 * Enables Run, Pause and Stop from the shown panel's state, in the menu bar and in whichever tool
 * bar holds each command.
 */
#include "app/RunCommands.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "app/AnalysisPlannerPanel.h"
#include "app/ToolTable.h"
#include "app/_mainForm.h"

void enableRunCommands(_mainForm& form, const AnalysisPlannerPanel* shown) {
  const struct {
    int id;
    bool enabled;
  } commands[] = {{ID_RUN, shown && !shown->isRunning()},
                  {ID_PAUSE, shown && shown->isRunning()},
                  {ID_STOP, shown && !shown->isIdle()}};
  for (const auto& command : commands) {
    if (wxMenuBar* bar = form.GetMenuBar()) bar->Enable(command.id, command.enabled);
    wxAuiToolBar* tools = form.toolBarOf(command.id);
    // A tool is changed and its bar repainted only when its state actually differs, so repeated
    // calls cost no repaints.
    if (!tools || tools->GetToolEnabled(command.id) == command.enabled) continue;
    tools->EnableTool(command.id, command.enabled);
    tools->Refresh();
  }
}
