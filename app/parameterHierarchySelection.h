#pragma once
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "framework/ParameterHierarchySelection.h"

// The information on the node picked in a hierarchy picture (709 x 122):
// "Selected node info:" with the node text, "Statistics" with the node's
// statistics, and a read-only grid of its leaves ("id", "Label").
class parameterHierarchySelection : public wxPanel {
 public:
  explicit parameterHierarchySelection(wxWindow* parent);

  void showSelection(const HierarchySelection& selection);

  wxStaticText& nodeText() const { return *nodeText_; }
  wxStaticText& statistics() const { return *statistics_; }
  wxGrid& leaves() const { return *leaves_; }

 private:
  wxStaticText* nodeText_;
  wxStaticText* statistics_;
  wxGrid* leaves_;
};
