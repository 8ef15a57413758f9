#pragma once
#include <wx/window.h>

class ParameterContainer;
class ParameterDendrogram;
class ParameterHierarchy;
class ParameterHierarchySelection;
class parameterDendrogram;
class parameterHierarchy;
class parameterHierarchySelection;

// The window layer's hierarchy widgets, for the wx widget factory's
// createHierarchy, createHierarchySelection and createDendrogram: each
// creates its panel inside `parent` (the container's widget area) and gives
// the container a widget that forwards to it. The widget destroys its panel
// with itself; a panel destroyed first (with its parent) leaves a widget that
// does nothing.
ParameterHierarchy& createHierarchyWidget(ParameterContainer& container, wxWindow* parent);
ParameterHierarchySelection& createHierarchySelectionWidget(ParameterContainer& container, wxWindow* parent);
ParameterDendrogram& createDendrogramWidget(ParameterContainer& container, wxWindow* parent);

// The panel behind a widget made above (null for other widgets or once gone).
parameterHierarchy* panelOf(ParameterHierarchy& widget);
parameterHierarchySelection* panelOf(ParameterHierarchySelection& widget);
parameterDendrogram* panelOf(ParameterDendrogram& widget);
