#pragma once
#include <algorithm>
#include <memory>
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

// Records of type T in blocks of 32,768 that never move. Index 0 is reserved;
// the first record handed out has index 1. Nothing is freed individually.
template <typename T>
class SimpleStructPool {
 public:
  static constexpr int kShift = 15;
  static constexpr int kBlockSize = 1 << kShift;

  explicit SimpleStructPool(SimpleStructPoolUser<T>* user) : user_(user) { addBlock(); }
  SimpleStructPool(const SimpleStructPool&) = delete;
  SimpleStructPool& operator=(const SimpleStructPool&) = delete;

  int allocate() {
    ++last_;
    ++lastInBlock_;
    if ((last_ & (kBlockSize - 1)) != 0) return last_;
    addBlock();
    lastInBlock_ = 0;
    return last_;
  }

  // Valid for 0 <= index <= last().
  T& record(int index) { return blocks_[index >> kShift][index & (kBlockSize - 1)]; }
  const T& record(int index) const { return blocks_[index >> kShift][index & (kBlockSize - 1)]; }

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
  void addBlock() { blocks_.emplace_back(new T[kBlockSize]()); }

  int lastInBlock_ = 0;
  int last_ = 0;
  std::vector<std::unique_ptr<T[]>> blocks_;
  SimpleStructPoolUser<T>* user_;
};
