#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The child lists of the candidate heap's records, kept apart from the records:
// removing a root reads its children from one block instead of chasing links
// through records that are no longer in cache. A list lives in a block of 4, 8,
// 16 or 32 slots, the smallest that holds it: most records have fewer than four
// children, so most lists never move. Freed blocks are reused from a stack per
// size, which stays in cache (unlike a chain through the freed blocks).
class CandidateChildLists {
 public:
  void release();

  // Appends child to the list of `degree` children in `block`; returns the
  // block that holds the list now (a new one when the old one was full).
  uint32_t append(uint32_t block, int degree, uint32_t child) {
    if (degree == 0) {
      block = allocate(0);
    } else if (sizeClass(degree + 1) != sizeClass(degree)) {
      block = grow(block, degree);
    }
    list(block, degree + 1)[degree] = child;
    return block;
  }

  uint32_t* list(uint32_t block, int degree) {
    const int c = sizeClass(degree);
    return classes_[c].slots.data() + (static_cast<size_t>(block) << shift(c));
  }

  void free(uint32_t block, int degree) { classes_[sizeClass(degree)].freed.push_back(block); }

 private:
  static constexpr int kClasses = 4;
  static constexpr int kSmallest = 2;  // log2 of the smallest block

  struct Blocks {
    std::vector<uint32_t> slots;
    std::vector<uint32_t> freed;
  };

  // log2 of the block size of a list of degree >= 1 children, minus kSmallest.
  static int sizeClass(int degree) {
    return degree <= (1 << kSmallest) ? 0 : 32 - __builtin_clz(static_cast<unsigned>(degree - 1)) - kSmallest;
  }
  static int shift(int sizeClass) { return sizeClass + kSmallest; }
  uint32_t allocate(int sizeClass);
  // Moves a full list of `degree` children to a block of the next size.
  uint32_t grow(uint32_t block, int degree);

  Blocks classes_[kClasses];
};
