#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

// Candidate records in pages of 1024, in use at indices 1..count (0 is the
// heap's sentinel). A freed place is filled with the last record and every heap
// link to that record is redirected, so records in use stay contiguous; pages
// emptied this way stay allocated until release. The parent of each record is
// kept alongside, for the redirection: a moved root is relinked by its root-list
// neighbours, a moved child by its parent or the newer sibling that names it.
template <typename Record>
class PagedCandidateStore {
 public:
  Record& operator[](uint32_t i) { return pages_[i >> kShift].records[i & (kPageSize - 1)]; }
  void setParent(uint32_t x, uint32_t p) { parent(x) = p; }

  // Index 0 exists after reset.
  void reset() {
    pages_.clear();
    pages_.emplace_back();
    count_ = 0;
  }
  void release() {
    pages_.clear();
    count_ = 0;
  }

  uint32_t allocate() {
    if (count_ == UINT32_MAX - 1) throw std::bad_alloc();
    const uint32_t x = ++count_;
    if ((x >> kShift) >= pages_.size()) pages_.emplace_back();
    parent(x) = 0;
    return x;
  }

  // x is out of the heap.
  void free(uint32_t x) {
    const uint32_t last = count_--;
    if (x == last) return;
    Record& r = (*this)[x];
    r = (*this)[last];
    const uint32_t p = parent(x) = parent(last);
    if (p == 0) {
      (*this)[r.next].prev = x;
      (*this)[r.prev].next = x;
    } else {
      uint32_t* link = &(*this)[p].child;
      while (*link != last) link = &(*this)[*link].next;
      *link = x;
    }
    uint32_t c = r.child;
    for (int i = 0; i < r.degree; ++i) {
      parent(c) = x;
      c = (*this)[c].next;
    }
  }

  uint32_t size() const { return count_; }

 private:
  static constexpr int kShift = 10;
  static constexpr uint32_t kPageSize = 1u << kShift;

  struct Page {
    std::unique_ptr<Record[]> records{new Record[kPageSize]};
    std::unique_ptr<uint32_t[]> parents{new uint32_t[kPageSize]};
  };

  uint32_t& parent(uint32_t i) { return pages_[i >> kShift].parents[i & (kPageSize - 1)]; }

  std::vector<Page> pages_;
  uint32_t count_ = 0;
};
