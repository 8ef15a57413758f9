#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/StringPool.h"

// Vertices named by their labels, numbered 1, 2, ... in order of first
// appearance. The text of each label is kept once, in the label pool that
// becomes the network's; the index itself holds two 32-bit words per slot.
class VertexLabelIndex {
 public:
  VertexLabelIndex();

  // The vertex of label, created when the label is new.
  int vertexOf(std::string_view label);
  // The vertex of label; 0 when there is none.
  int find(std::string_view label) const;
  int vertexCount() const { return labels_->count() - 1; }
  // The labels, slot v holding vertex v's; the index is empty afterwards.
  std::unique_ptr<StringPool> takeLabels();

 private:
  struct Slot {
    uint32_t hash = 0;
    int32_t vertex = 0;  // 0 for a free slot
  };
  // The slot of label: the one holding it, or the free one where it belongs.
  size_t slotOf(std::string_view label, uint32_t hash) const;
  void grow();

  std::unique_ptr<StringPool> labels_;
  std::vector<Slot> slots_;
};
