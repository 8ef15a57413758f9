#pragma once

class AnalysisPlannerPanel;
class _mainForm;

// Run, Pause and Stop (menu items and tools) enabled as the plan shown allows:
// Run while it does not run, Pause while it runs, Stop while it runs or is
// paused; none without a plan.
void enableRunCommands(_mainForm& form, const AnalysisPlannerPanel* shown);
