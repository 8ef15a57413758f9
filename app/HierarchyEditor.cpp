/*
 * Builds a panel whose tree control takes all extra height, above a fixed row of two depth labels
 * padded by 2 pixels.
 */
#include "app/HierarchyEditor.h"

#include <wx/sizer.h>

HierarchyEditor::HierarchyEditor(wxWindow* parent) : wxPanel(parent) {
  tree_ = new wxTreeCtrl(this, wxID_ANY);
  auto* depth = new wxBoxSizer(wxHORIZONTAL);
  depth->Add(new wxStaticText(this, wxID_ANY, "Max. / min. depth:"), 0, wxALL, 2);
  depth->Add(new wxStaticText(this, wxID_ANY, "?"), 0, wxALL, 2);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tree_, 1, wxEXPAND);
  sizer->Add(depth, 0, wxEXPAND);
  SetSizer(sizer);
}
