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
  uint32_t append(uint32_t block, int degree, uint32_t child);
  const uint32_t* list(uint32_t block, int degree) const;
  uint32_t* list(uint32_t block, int degree);
  void free(uint32_t block, int degree);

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

  Blocks classes_[kClasses];
};
