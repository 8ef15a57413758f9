#pragma once
#include <cstdint>

// Second key field of an engine whose key is a single double.
struct LCNoSecondKey {};

// A candidate merge of groups a and b, as a record of the candidate heap. Heap
// links are record indices; 0 (the root list's sentinel) means none. Parent
// links, where a store needs them, are kept by the store. With a single-double
// key a record fills half a cache line.
template <typename Second>
struct CandidatePair {
  double first;    // the value written to the dissimilarity vector
  uint32_t child;  // newest child
  uint32_t next;   // root list: towards the sentinel (newer); child: the sibling linked before it (0 for none)
  uint32_t prev;   // root list only
  int a;  // group indices
  int b;
  Second second;
  uint8_t degree;
};
