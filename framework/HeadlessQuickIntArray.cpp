#include "framework/HeadlessQuickIntArray.h"

#include <cstdlib>

#include "model/TextConversion.h"
#include "model/TypedVectors.h"

HeadlessQuickIntArray::HeadlessQuickIntArray(ParameterContainer& container)
    : ParameterQuickIntArray(container) {}

void HeadlessQuickIntArray::loadVector(const VectorInt& vector) {
  rows_.clear();
  for (int k = 1; k <= vector.size(); ++k) rows_.push_back(std::to_wstring(vector[k]));
}

std::unique_ptr<VectorInt> HeadlessQuickIntArray::toVector() const {
  auto vector = std::make_unique<VectorInt>(static_cast<int>(rows_.size()));
  int k = 0;
  for (const std::wstring& row : rows_) (*vector)[++k] = std::atoi(toNarrow(row).c_str());
  return vector;
}

void HeadlessQuickIntArray::editCell(int row, const std::wstring& text) {
  const auto index = static_cast<size_t>(row);
  if (index == rows_.size()) {
    if (text.empty()) return;  // the empty row left empty: no change
    rows_.push_back(text);
  } else {
    rows_.at(index) = text;
    if (text.empty()) rows_.erase(rows_.begin() + row);
  }
  notifyChanged();
}

void HeadlessQuickIntArray::clearAll() {
  rows_.clear();
  notifyChanged();
}

void HeadlessQuickIntArray::sort() { notifyChanged(); }
