/*
 * Forwards grid operations to QuickIntRows and calls notifyChanged after user actions that can
 * alter the values.
 */
#include "framework/HeadlessQuickIntArray.h"

#include "model/TypedVectors.h"

HeadlessQuickIntArray::HeadlessQuickIntArray(ParameterContainer& container)
    : ParameterQuickIntArray(container) {}

std::unique_ptr<VectorInt> HeadlessQuickIntArray::toVector() const { return rows_.toVector(); }

bool HeadlessQuickIntArray::editCell(int row, const std::wstring& text) {
  const QuickIntRows::Edit edit = rows_.edit(row, text);
  // Only CHANGED notifies; only REFUSED makes the call return false.
  if (edit == QuickIntRows::Edit::CHANGED) notifyChanged();
  return edit != QuickIntRows::Edit::REFUSED;
}

void HeadlessQuickIntArray::clearAll() {
  // Clearing and sorting notify unconditionally, even when the rows were already empty or in
  // order.
  rows_.clear();
  notifyChanged();
}

void HeadlessQuickIntArray::sort() {
  rows_.sort();
  notifyChanged();
}
