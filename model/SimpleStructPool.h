#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <typename T>
class SimpleStructPool;

// Implemented by the owner of a pool: record order and exchange.
template <typename T>
class SimpleStructPoolUser {
 public:
  virtual ~SimpleStructPoolUser() = default;
  // 1 when record a sorts before record b, -1 when after, 0 when equal.
  virtual int compare(const SimpleStructPool<T>& /*pool*/, int /*a*/, int /*b*/) const { return 0; }
  virtual void swap(SimpleStructPool<T>& /*pool*/, int /*a*/, int /*b*/) {}
};

// Records of type T in blocks of 32,768. Index 0 is reserved; the first
// record handed out has index 1. Nothing is freed individually. The first
// block starts small and doubles, moving its records, until it is full size
// at 16,384 records; from then on no record moves. A record is constructed when it is
// handed out, so memory is touched only as far as it is used.
template <typename T>
class SimpleStructPool {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "records are moved bytewise and never destroyed");

 public:
  static constexpr int kShift = 15;
  static constexpr int kBlockSize = 1 << kShift;
  static constexpr int kFirstBlockSize = 256;

  explicit SimpleStructPool(SimpleStructPoolUser<T>* user) : user_(user) {
    blocks_.push_back(newBlock(kFirstBlockSize));
    new (&record(0)) T();
  }
  SimpleStructPool(const SimpleStructPool&) = delete;
  SimpleStructPool& operator=(const SimpleStructPool&) = delete;

  // Moves every record when last() reaches 256, 512, ..., 16,384.
  int allocate() {
    ++last_;
    ++lastInBlock_;
    if (last_ == capacity_) extend();
    new (&record(last_)) T();
    return last_;
  }

  // Valid for 0 <= index <= last().
  T& record(int index) { return blocks_[index >> kShift].get()[index & (kBlockSize - 1)]; }
  const T& record(int index) const { return blocks_[index >> kShift].get()[index & (kBlockSize - 1)]; }

  int last() const { return last_; }
  int lastInBlock() const { return lastInBlock_; }

  // Fills out[0..last] with indices 0..last ordered by the user's compare.
  // The order of equal records is not specified.
  void sortedIndices(int* out) const {
    for (int i = 0; i <= last_; ++i) out[i] = i;
    std::sort(out, out + last_ + 1,
              [this](int a, int b) { return user_->compare(*this, a, b) == 1; });
  }

 private:
  struct FreeBlock {
    void operator()(T* block) const { ::operator delete(block); }
  };
  using Block = std::unique_ptr<T, FreeBlock>;

  static Block newBlock(int size) { return Block(static_cast<T*>(::operator new(sizeof(T) * size))); }

  // Room for index capacity_: a first block twice the size, or a new block.
  void extend() {
    if (capacity_ < kBlockSize) {
      Block grown = newBlock(2 * capacity_);
      std::memcpy(static_cast<void*>(grown.get()), blocks_[0].get(), sizeof(T) * capacity_);
      blocks_[0] = std::move(grown);
      capacity_ *= 2;
    } else {
      blocks_.push_back(newBlock(kBlockSize));
      capacity_ += kBlockSize;
      lastInBlock_ = 0;
    }
  }

  int lastInBlock_ = 0;
  int last_ = 0;
  int capacity_ = kFirstBlockSize;
  std::vector<Block> blocks_;
  SimpleStructPoolUser<T>* user_;
};
