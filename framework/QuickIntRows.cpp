/*
 * Keeps the integers of a one-column grid, applies the user's edit to each row, and copies to and
 * from a 1-based VectorInt.
 */
#include "framework/QuickIntRows.h"

#include <algorithm>

#include "framework/DefinitionRules.h"
#include "model/TypedVectors.h"

void QuickIntRows::load(const VectorInt& vector) {
  values_.clear();
  for (int k = 1; k <= vector.size(); ++k) values_.push_back(vector[k]);
}

QuickIntRows::Edit QuickIntRows::edit(int row, const std::wstring& text) {
  // A negative row, or one past the "*" row, leaves the values alone.
  if (row < 0 || row > size()) return Edit::UNCHANGED;
  const auto at = values_.begin() + row;
  if (text.empty()) {
    // Clearing the "*" row has nothing to delete.
    if (row == size()) return Edit::UNCHANGED;
    values_.erase(at);
    return Edit::CHANGED;
  }
  int value = 0;
  // Text that isWholeInteger rejects is refused before anything changes.
  if (!isWholeInteger(text, &value)) return Edit::REFUSED;
  if (row == size()) {
    values_.push_back(value);
  } else {
    // Typing the value a row already holds reports UNCHANGED.
    if (*at == value) return Edit::UNCHANGED;
    *at = value;
  }
  return Edit::CHANGED;
}

void QuickIntRows::sort() { std::stable_sort(values_.begin(), values_.end()); }

std::unique_ptr<VectorInt> QuickIntRows::toVector() const {
  // VectorInt counts from 1, so row r lands in element r + 1.
  auto vector = std::make_unique<VectorInt>(size());
  for (int k = 1; k <= size(); ++k) (*vector)[k] = values_[static_cast<size_t>(k - 1)];
  return vector;
}

std::vector<std::wstring> QuickIntRows::texts() const {
  std::vector<std::wstring> result;
  for (int row = 0; row < size(); ++row) result.push_back(text(row));
  return result;
}
