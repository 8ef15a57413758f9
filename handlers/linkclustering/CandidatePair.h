#pragma once
#include <cstdint>

// Second key field of an engine whose key is a single double.
struct LCNoSecondKey {};

// A candidate merge of groups a and b, as a record of the candidate heap.
// Heap links are record indices; 0 (the root list's sentinel) means none.
template <typename Second>
struct CandidatePair {
  uint32_t parent;
  uint32_t child;  // first child
  uint32_t next;   // root list (towards the sentinel, i.e. newer) or child ring
  uint32_t prev;
  int a;  // group indices
  int b;
  double first;  // the value written to the dissimilarity vector
  Second second;
  uint8_t degree;
  bool mark;
};
