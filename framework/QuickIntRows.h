#pragma once
#include <memory>
#include <string>
#include <vector>

class VectorInt;

// The integers of a one-column grid, row by row (0-based). The grid shows
// them followed by one empty row, "*", where a new value is typed.
class QuickIntRows {
 public:
  // What an edit did.
  enum class Edit { CHANGED, UNCHANGED, REFUSED };

  void load(const VectorInt& vector);
  // The user leaves text in a row (size() is the "*" row): an integer fills
  // the row (typed into "*", it adds one), an empty text deletes a filled row
  // and leaves "*" as it is. Any other text is refused and changes nothing.
  Edit edit(int row, const std::wstring& text);
  void clear() { values_.clear(); }
  // Orders the values ascending.
  void sort();
  // A new vector with the values in row order.
  std::unique_ptr<VectorInt> toVector() const;

  int size() const { return static_cast<int>(values_.size()); }
  // The text of a filled row ("%d").
  std::wstring text(int row) const { return std::to_wstring(values_.at(static_cast<size_t>(row))); }
  // The texts of the filled rows.
  std::vector<std::wstring> texts() const;

 private:
  std::vector<int> values_;
};
