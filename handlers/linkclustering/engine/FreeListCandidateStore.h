#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>

// Candidate records allocated one by one and freed when they leave the heap:
// freed places are reused last-freed first (their lines are still in cache),
// chained through their `children` field. Index 0 is never handed out. The
// records form one array that grows with realloc, which moves large blocks by
// remapping pages rather than copying them.
template <typename Record>
class FreeListCandidateStore {
  static_assert(std::is_trivially_copyable<Record>::value, "records are moved with realloc");

 public:
  FreeListCandidateStore() = default;
  FreeListCandidateStore(const FreeListCandidateStore&) = delete;
  FreeListCandidateStore& operator=(const FreeListCandidateStore&) = delete;
  ~FreeListCandidateStore() { std::free(records_); }

  Record& operator[](uint32_t i) { return records_[i]; }

  void reset() {
    release();
    grow(1024);
    end_ = 1;
    freed_ = 0;
    count_ = 0;
  }
  void release() {
    std::free(records_);
    records_ = nullptr;
    capacity_ = 0;
    count_ = 0;
  }

  uint32_t allocate() {
    ++count_;
    if (freed_ != 0) {
      const uint32_t x = freed_;
      freed_ = records_[x].children;
      return x;
    }
    if (end_ == capacity_) grow(capacity_ / 2 * 3);
    return end_++;
  }

  // Records never move: returns 0 (no record took x's place).
  uint32_t free(uint32_t x) {
    records_[x].children = freed_;
    freed_ = x;
    --count_;
    return 0;
  }

  // Parent links are not needed: records never move.
  void setParent(uint32_t, uint32_t) {}
  uint32_t parent(uint32_t) const { return 0; }

  uint32_t size() const { return count_; }

 private:
  void grow(uint64_t capacity) {
    if (capacity > UINT32_MAX) {
      if (capacity_ == UINT32_MAX) throw std::bad_alloc();
      capacity = UINT32_MAX;
    }
    void* moved = std::realloc(records_, capacity * sizeof(Record));
    if (!moved) throw std::bad_alloc();
    records_ = static_cast<Record*>(moved);
    capacity_ = static_cast<uint32_t>(capacity);
  }

  Record* records_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t end_ = 1;
  uint32_t freed_ = 0;  // most recently freed place, 0 when none
  uint32_t count_ = 0;
};
