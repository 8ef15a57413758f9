#pragma once
#include "framework/ParameterHierarchySelection.h"

// A selection panel without a window: it records what it would show.
class HeadlessHierarchySelection : public ParameterHierarchySelection {
 public:
  using ParameterHierarchySelection::ParameterHierarchySelection;

  void showSelection(const HierarchySelection& selection) override { shown = selection; }

  HierarchySelection shown;
};
