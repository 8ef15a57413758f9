/*
 * Stores child lists in four pools of 4-, 8-, 16- and 32-slot blocks. A block number indexes its
 * pool, and append moves a list up a pool when it fills. Freed numbers are stacked per pool for
 * reuse.
 */
#include "handlers/linkclustering/CandidateChildLists.h"

void CandidateChildLists::release() {
  for (Blocks& blocks : classes_) {
    // Swapping with empty vectors frees the memory, which clear would keep; every block number
    // handed out is then invalid.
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
  // Example: an 8-slot pool of 24 slots grows to 32 and returns block 3.
  return static_cast<uint32_t>(used >> shift(sizeClass));
}

uint32_t CandidateChildLists::append(uint32_t block, int degree, uint32_t child) {
  if (degree == 0) {
    block = allocate(0);
  } else if (sizeClass(degree + 1) != sizeClass(degree)) {
    const uint32_t grown = allocate(sizeClass(degree + 1));
    const uint32_t* old = list(block, degree);
    // The pointers are taken only after allocate, since it may reallocate the new pool. Going from
    // 4 to 5 children copies the list into an 8-slot block.
    uint32_t* moved = list(grown, degree + 1);
    for (int i = 0; i < degree; ++i) moved[i] = old[i];
    free(block, degree);
    block = grown;
  }
  list(block, degree + 1)[degree] = child;
  return block;
}

const uint32_t* CandidateChildLists::list(uint32_t block, int degree) const {
  const int c = sizeClass(degree);
  return classes_[c].slots.data() + (static_cast<size_t>(block) << shift(c));
}

uint32_t* CandidateChildLists::list(uint32_t block, int degree) {
  return const_cast<uint32_t*>(static_cast<const CandidateChildLists&>(*this).list(block, degree));
}

void CandidateChildLists::free(uint32_t block, int degree) { classes_[sizeClass(degree)].freed.push_back(block); }
