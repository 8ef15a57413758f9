#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// How a new pick combines with the selection (the selection-mode tools).
enum SelectionMode {
  SELECT_REPLACE = 1022,
  SELECT_ADD = 1023,
  SELECT_SUBTRACT = 1024,
  SELECT_INTERSECT = 1025
};

// Which elements of one kind (nodes, edges or arcs) are selected: a flag per
// element, element i being the i-th shown (0-based), with the count kept.
class ElementSelection {
 public:
  explicit ElementSelection(size_t elements = 0) : flags_(elements, 0) {}

  // Combines the picked elements with the selection; indices out of range
  // and repeated ones are ignored.
  void apply(SelectionMode mode, const std::vector<uint32_t>& picked);
  void select(size_t element);
  void deselect(size_t element);
  void clear();
  // Keeps the flags of the elements that remain.
  void resize(size_t elements);

  bool isSelected(size_t element) const { return element < flags_.size() && flags_[element] != 0; }
  size_t selectedCount() const { return selected_; }
  size_t size() const { return flags_.size(); }
  // One byte per element, 1 selected.
  const std::vector<uint8_t>& flags() const { return flags_; }

 private:
  std::vector<uint8_t> flags_;
  size_t selected_ = 0;
};
