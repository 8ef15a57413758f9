/*
 * Allocates, grows and frees the blocks that hold candidate child lists. Each size class keeps its
 * own slot vector and stack of freed block numbers.
 */
#include "handlers/linkclustering/engine/CandidateChildLists.h"

void CandidateChildLists::release() {
  for (Blocks& blocks : classes_) {
    // Swapping with an empty vector frees the capacity, which clear would keep.
    std::vector<uint32_t>().swap(blocks.slots);
    std::vector<uint32_t>().swap(blocks.freed);
  }
}

uint32_t CandidateChildLists::allocate(int sizeClass) {
  Blocks& blocks = classes_[sizeClass];
  if (!blocks.freed.empty()) {
    const uint32_t block = blocks.freed.back();
    blocks.freed.pop_back();
    return block;
  }
  const size_t used = blocks.slots.size();
  blocks.slots.resize(used + (size_t(1) << shift(sizeClass)));
  // With sizeClass 1 (8 slots) and 16 slots used, the new block is number 2.
  return static_cast<uint32_t>(used >> shift(sizeClass));
}

uint32_t CandidateChildLists::grow(uint32_t block, int degree) {
  // The two blocks differ in size, so allocating cannot move the old one.
  const uint32_t grown = allocate(sizeClass(degree + 1));
  const uint32_t* old = list(block, degree);
  uint32_t* moved = list(grown, degree + 1);
  for (int i = 0; i < degree; ++i) moved[i] = old[i];
  // The old block goes onto its class's freed stack for reuse.
  free(block, degree);
  return grown;
}
