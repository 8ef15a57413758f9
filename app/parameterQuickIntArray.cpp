/*
 * Edits a list of integers held in a QuickIntRows through a one-column wxGrid whose last row, "*",
 * is empty for new input. Cell text is checked twice: text that is neither empty nor a whole
 * integer is vetoed before it reaches the cell, and stored text goes to QuickIntRows::edit, which
 * may still refuse it. After each edit, sort or clear, showRows rebuilds the grid from rows_. Only
 * edits that report CHANGED, and every sort or clear, notify the container.
 */
#include "app/parameterQuickIntArray.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/parameterContainer.h"
#include "framework/DefinitionRules.h"
#include "model/TypedVectors.h"

namespace {
// Background of a cell whose text was refused; showRows resets it.
const wxColour kRefusedCell(255, 200, 200);
}  // namespace

parameterQuickIntArray::parameterQuickIntArray(ParameterContainer& container)
    : wxPanel(parameterContainer::of(container).innerPanel(), wxID_ANY, wxDefaultPosition, wxSize(200, 240)),
      ParameterQuickIntArray(container) {
  grid_ = new wxGrid(this, wxID_ANY);
  // A single row, the "*" row, for an empty list.
  grid_->CreateGrid(1, 1);
  grid_->SetColLabelValue(0, "Values");
  grid_->SetColSize(0, 100);
  grid_->SetColLabelSize(20);
  grid_->SetRowLabelSize(60);
  grid_->SetRowLabelValue(0, "*");
  auto* sort = new wxButton(this, wxID_ANY, "Sort");
  auto* clear = new wxButton(this, wxID_ANY, "Clear All");
  refusal_ = new wxStaticText(this, wxID_ANY, "");
  refusal_->SetForegroundColour(wxColour(190, 0, 0));
  refusal_->Hide();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(sort, 0, wxRIGHT, 4);
  buttons->Add(clear);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid_, 1, wxEXPAND);
  sizer->Add(refusal_, 0, wxEXPAND | wxTOP, 2);
  sizer->Add(buttons, 0, wxTOP, 4);
  SetSizer(sizer);
  SetMinSize(wxSize(200, 240));

  // A refused text never reaches the cell; an accepted one is taken once stored.
  grid_->Bind(wxEVT_GRID_CELL_CHANGING, [this](wxGridEvent& event) {
    const std::wstring text = event.GetString().ToStdWstring();
    // Empty text passes, so emptying a row reaches editCell.
    if (text.empty() || isWholeInteger(text)) return;
    // Veto keeps the cell's old value; the refused text appears only in the message under the
    // grid.
    event.Veto();
    markRefused(event.GetRow(), text);
  });
  grid_->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& event) {
    // The value is read back from the grid, so editCell gets the text the cell now holds.
    editCell(event.GetRow(), grid_->GetCellValue(event.GetRow(), 0));
  });
  sort->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { this->sort(); });
  clear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { clearAll(); });
}

void parameterQuickIntArray::loadVector(const VectorInt& vector) {
  rows_.load(vector);
  showRows();
}

std::unique_ptr<VectorInt> parameterQuickIntArray::toVector() const { return rows_.toVector(); }

void parameterQuickIntArray::editCell(int row, const wxString& text) {
  const QuickIntRows::Edit edit = rows_.edit(row, text.ToStdWstring());
  // The grid is rebuilt before it is marked, because showRows clears the mark and hides the
  // message; the rebuild also restores the cell's stored value.
  if (edit == QuickIntRows::Edit::REFUSED) {
    showRows();
    markRefused(row, text);
    return;
  }
  showRows();
  // Any result other than CHANGED or REFUSED redraws without reporting a change.
  if (edit == QuickIntRows::Edit::CHANGED) changed();
}

void parameterQuickIntArray::sort() {
  rows_.sort();
  showRows();
  changed();
}

void parameterQuickIntArray::clearAll() {
  rows_.clear();
  showRows();
  changed();
}

void parameterQuickIntArray::showRows() {
  grid_->BeginBatch();
  // One row per value plus "*": three values give four rows labelled 1, 2, 3 and *.
  const int wanted = rows_.size() + 1;
  // Extra rows are cut from the end and missing ones appended, so the grid is resized, not created
  // again.
  if (grid_->GetNumberRows() > wanted) grid_->DeleteRows(wanted, grid_->GetNumberRows() - wanted);
  if (grid_->GetNumberRows() < wanted) grid_->AppendRows(wanted - grid_->GetNumberRows());
  for (int row = 0; row < wanted; ++row) {
    const bool star = row == rows_.size();
    grid_->SetRowLabelValue(row, star ? wxString("*") : wxString::Format("%d", row + 1));
    grid_->SetCellValue(row, 0, star ? wxString() : wxString(rows_.text(row)));
    // Resetting each background clears any refused mark.
    grid_->SetCellBackgroundColour(row, 0, grid_->GetDefaultCellBackgroundColour());
  }
  grid_->EndBatch();
  refusal_->SetLabel("");
  refusal_->Hide();
  Layout();
}

void parameterQuickIntArray::changed() {
  parameterContainer::of(container()).runChange([this] { notifyChanged(); });
}

void parameterQuickIntArray::markRefused(int row, const wxString& text) {
  grid_->SetCellBackgroundColour(row, 0, kRefusedCell);
  // Repaints the grid so the new background shows at once.
  grid_->ForceRefresh();
  refusal_->SetLabel("\"" + text + "\" is not an integer: not taken");
  refusal_->Show();
  Layout();
}
