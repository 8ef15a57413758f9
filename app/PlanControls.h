#pragma once
#include <wx/window.h>

class AnalysisPlan;

// Makes the Controls pane show the parameter containers of the plan shown
// (null: none): the containers of its handlers not yet placed are placed, in
// handler id order, shown while their handler is selected or pins its
// parameters; their captions are refreshed; containers of other plans, and
// containers whose widget has no window, are hidden.
void showPlanControls(wxWindow& controlsPane, const AnalysisPlan* shown);
