#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A set of positive vertex numbers in one open-addressed table (linear probing).
class VertexHashSet {
 public:
  // Adds v (> 0); true when it was not there yet.
  bool insert(int v);
  int size() const { return size_; }
  // Calls f(v) for every element, in no particular order.
  template <typename F>
  void forEach(F f) const {
    for (int v : slots_)
      if (v != 0) f(v);
  }
  void clear();

 private:
  void grow();

  std::vector<int> slots_;  // 0 marks an empty slot; size is a power of two
  int size_ = 0;
};
