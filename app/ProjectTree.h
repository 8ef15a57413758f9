#pragma once

class PlanWorkspace;
class wxTreeCtrl;

// A double click (or Enter) on a plan listed in the Project pane's tree opens
// it, or shows its tab when it is open.
void openListedPlansOnActivation(wxTreeCtrl& tree, PlanWorkspace& workspace);
