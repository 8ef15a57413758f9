#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

// Candidate records in pages of 1024, in use at indices 1..count (0 is never
// handed out). A freed place is filled with the last record and every heap
// link to that record is redirected, so records in use stay contiguous; pages
// emptied this way stay allocated until release. The parent of each record (0
// for a root) is kept alongside, so that the heap can redirect the references
// to a moved record.
template <typename Record>
class PagedCandidateStore {
 public:
  Record& operator[](uint32_t i) { return pages_[i >> kShift].records[i & (kPageSize - 1)]; }
  void setParent(uint32_t x, uint32_t p) { parent(x) = p; }
  uint32_t& parent(uint32_t i) { return pages_[i >> kShift].parents[i & (kPageSize - 1)]; }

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

  // x is out of the heap. The last record takes its place (with its parent);
  // returns the index it had, 0 when x was the last one.
  uint32_t free(uint32_t x) {
    const uint32_t last = count_--;
    if (x == last) return 0;
    (*this)[x] = (*this)[last];
    parent(x) = parent(last);
    return last;
  }

  uint32_t size() const { return count_; }

 private:
  static constexpr int kShift = 10;
  static constexpr uint32_t kPageSize = 1u << kShift;

  struct Page {
    std::unique_ptr<Record[]> records{new Record[kPageSize]};
    std::unique_ptr<uint32_t[]> parents{new uint32_t[kPageSize]};
  };

  std::vector<Page> pages_;
  uint32_t count_ = 0;
};
