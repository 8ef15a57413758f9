#pragma once
#include <string>
#include <vector>

#include "framework/ParameterQuickIntArray.h"

// An integer grid without a window: it holds the texts of its filled rows
// (labelled 1, 2, ...); the empty row "*" after them is implied.
class HeadlessQuickIntArray : public ParameterQuickIntArray {
 public:
  explicit HeadlessQuickIntArray(ParameterContainer& container);

  void loadVector(const VectorInt& vector) override;
  std::unique_ptr<VectorInt> toVector() const override;
  void setColumnLabel(const std::wstring& label) override { columnLabel_ = label; }

  // The user edits the cell of a row (0-based; rows().size() is the "*" row):
  // editing "*" adds a row, emptying another row deletes it.
  void editCell(int row, const std::wstring& text);
  void clearAll();
  // The "Sort" button: notifies only.
  void sort();

  const std::vector<std::wstring>& rows() const { return rows_; }
  const std::wstring& columnLabel() const { return columnLabel_; }

 private:
  std::vector<std::wstring> rows_;
  std::wstring columnLabel_ = L"Values";
};
