#pragma once
#include <string>
#include <vector>

#include "framework/ParameterQuickIntArray.h"
#include "framework/QuickIntRows.h"

// An integer grid without a window: it holds the values of its filled rows
// (labelled 1, 2, ...); the empty row "*" after them is implied.
class HeadlessQuickIntArray : public ParameterQuickIntArray {
 public:
  explicit HeadlessQuickIntArray(ParameterContainer& container);

  void loadVector(const VectorInt& vector) override { rows_.load(vector); }
  std::unique_ptr<VectorInt> toVector() const override;
  void setColumnLabel(const std::wstring& label) override { columnLabel_ = label; }

  // The user edits the cell of a row (see QuickIntRows::edit); the owner is
  // told about a change. False when the text was refused.
  bool editCell(int row, const std::wstring& text);
  void clearAll();
  // The "Sort" button: orders the rows ascending.
  void sort();

  std::vector<std::wstring> rows() const { return rows_.texts(); }
  const std::wstring& columnLabel() const { return columnLabel_; }

 private:
  QuickIntRows rows_;
  std::wstring columnLabel_ = L"Values";
};
