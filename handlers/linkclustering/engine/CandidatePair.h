#pragma once
#include <cstdint>

// Second key field of an engine whose key is a single double.
struct LCNoSecondKey {};

// A candidate merge of groups a and b, as a record of the candidate heap. The
// heap keeps its root list and each record's child list outside the records
// (see CandidateHeap); with a single-double key a record takes 24 bytes.
template <typename Second>
struct CandidatePair {
  double first;  // the value written to the dissimilarity vector
  int a;         // group indices
  int b;
  uint32_t children;  // block of the child list (CandidateChildLists), while degree > 0
  Second second;
  uint8_t degree;
};
