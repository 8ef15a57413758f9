/*
 * Keeps per-element selection flags together with a running count of set flags. apply combines a
 * pick using select, deselect and clear. Those three are the only writers, and each one updates
 * the count alongside the flags so that selectedCount stays exact.
 */
#include "view/ElementSelection.h"

void ElementSelection::apply(SelectionMode mode, const std::vector<uint32_t>& picked) {
  switch (mode) {
    case SELECT_REPLACE:
      clear();
      // Replace is clear followed by the add loop.
      [[fallthrough]];
    case SELECT_ADD:
      for (uint32_t element : picked) select(element);
      break;
    case SELECT_SUBTRACT:
      for (uint32_t element : picked) deselect(element);
      break;
    case SELECT_INTERSECT: {
      // Only picked elements that were already selected are marked. isSelected rejects
      // out-of-range indices, so kept is never indexed past its size.
      std::vector<uint8_t> kept(flags_.size(), 0);
      for (uint32_t element : picked)
        if (isSelected(element)) kept[element] = 1;
      clear();
      for (size_t element = 0; element < kept.size(); ++element)
        if (kept[element]) select(element);
      break;
    }
  }
}

void ElementSelection::select(size_t element) {
  // Skipping already-set flags keeps the count right for repeated indices.
  if (element >= flags_.size() || flags_[element]) return;
  flags_[element] = 1;
  ++selected_;
}

void ElementSelection::deselect(size_t element) {
  if (!isSelected(element)) return;
  flags_[element] = 0;
  --selected_;
}

void ElementSelection::clear() {
  flags_.assign(flags_.size(), 0);
  selected_ = 0;
}

void ElementSelection::resize(size_t elements) {
  // Dropped elements are deselected first so the count loses them before their flags go.
  for (size_t element = elements; element < flags_.size(); ++element) deselect(element);
  flags_.resize(elements, 0);
}
