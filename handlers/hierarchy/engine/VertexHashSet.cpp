/*
 * Stores nonzero ints in a power-of-two table with linear probing; 0 marks an empty slot, and the
 * table doubles, starting from 8, before it passes half full.
 */
#include "handlers/hierarchy/engine/VertexHashSet.h"

namespace {

size_t slotOf(int v, size_t mask) {
  uint32_t x = static_cast<uint32_t>(v);
  x = ((x >> 16) ^ x) * 0x45d9f3bu;
  x = ((x >> 16) ^ x) * 0x45d9f3bu;
  return ((x >> 16) ^ x) & mask;
}

}  // namespace

bool VertexHashSet::insert(int v) {
  // Growing before the probe leaves an empty slot, so the probe loop always ends.
  if (static_cast<size_t>(size_ + 1) * 2 > slots_.size()) grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = slotOf(v, mask);; i = (i + 1) & mask) {
    if (slots_[i] == v) return false;
    if (slots_[i] == 0) {
      slots_[i] = v;
      ++size_;
      return true;
    }
  }
}

void VertexHashSet::clear() {
  std::vector<int>().swap(slots_);
  size_ = 0;
}

void VertexHashSet::grow() {
  std::vector<int> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 8 : old.size() * 2, 0);
  size_ = 0;
  for (int v : old)
    if (v != 0) insert(v);
}
