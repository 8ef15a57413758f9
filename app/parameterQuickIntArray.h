#pragma once
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "framework/ParameterQuickIntArray.h"
#include "framework/QuickIntRows.h"

// A one-column grid of integers, rows labelled 1, 2, ... and a last empty
// row "*" where a new value is typed; emptying a row deletes it. A text that
// is not an integer is refused: the cell keeps its value and is marked, and
// a line under the grid says why. "Sort" orders the rows ascending, "Clear
// All" empties the grid.
class parameterQuickIntArray : public wxPanel, public ParameterQuickIntArray {
 public:
  explicit parameterQuickIntArray(ParameterContainer& container);

  void loadVector(const VectorInt& vector) override;
  std::unique_ptr<VectorInt> toVector() const override;
  void setColumnLabel(const std::wstring& label) override { grid_->SetColLabelValue(0, label); }

  // The user leaves text in a cell (as the grid's editor does).
  void editCell(int row, const wxString& text);
  void sort();
  void clearAll();

  wxGrid* grid() const { return grid_; }
  wxString refusal() const { return refusal_->GetLabel(); }

 private:
  // The grid shows the rows and the "*" row.
  void showRows();
  void changed();
  void markRefused(int row, const wxString& text);

  QuickIntRows rows_;
  wxGrid* grid_;
  wxStaticText* refusal_;
};
