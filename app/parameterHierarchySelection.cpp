/*
 * Stacks the node text and statistics on the left with a two-column leaf grid filling the rest,
 * and refills all three from a HierarchySelection on each showSelection call.
 */
#include "app/parameterHierarchySelection.h"

#include <wx/sizer.h>

parameterHierarchySelection::parameterHierarchySelection(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(709, 122)) {
  auto* texts = new wxBoxSizer(wxVERTICAL);
  texts->Add(new wxStaticText(this, wxID_ANY, "Selected node info:"));
  nodeText_ = new wxStaticText(this, wxID_ANY, "");
  texts->Add(nodeText_);
  texts->Add(new wxStaticText(this, wxID_ANY, "Statistics"));
  statistics_ = new wxStaticText(this, wxID_ANY, "");
  texts->Add(statistics_);
  leaves_ = new wxGrid(this, wxID_ANY);
  leaves_->CreateGrid(0, 2);
  leaves_->SetColLabelValue(0, "id");
  leaves_->SetColLabelValue(1, "Label");
  leaves_->EnableEditing(false);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(texts, 0, wxALL, 4);
  sizer->Add(leaves_, 1, wxEXPAND);
  SetSizer(sizer);
}

void parameterHierarchySelection::showSelection(const HierarchySelection& selection) {
  nodeText_->SetLabel(wxString(selection.nodeText));
  wxString statistics(selection.statistics);
  // Each CRLF in the statistics becomes a single newline in the label.
  statistics.Replace("\r\n", "\n");
  statistics_->SetLabel(statistics);
  // The batch makes the grid repaint once while it is emptied and refilled with one row per
  // selection row; DeleteRows is guarded because the grid may hold no rows.
  leaves_->BeginBatch();
  if (leaves_->GetNumberRows() > 0) leaves_->DeleteRows(0, leaves_->GetNumberRows());
  leaves_->AppendRows(static_cast<int>(selection.rows.size()));
  for (size_t i = 0; i < selection.rows.size(); ++i) {
    leaves_->SetCellValue(static_cast<int>(i), 0, wxString(selection.rows[i].id));
    leaves_->SetCellValue(static_cast<int>(i), 1, wxString(selection.rows[i].label));
  }
  leaves_->EndBatch();
  // Layout fits the sizer again, since the label texts change width.
  Layout();
}
