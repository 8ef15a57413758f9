#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "model/Exceptions.h"
#include "model/ZarnObject.h"

// Untyped base of the typed vectors: element text conversion for readers and writers.
class npVectorBase : public ZarnObject {
 public:
  // Sets element index (1..size, unchecked) from narrow text.
  virtual void setElementFromText(int /*index*/, const char* /*text*/) {}
  // Element index as text; throws VectorException for a bad index.
  virtual std::wstring elementToString(int /*index*/) const { return std::wstring(); }
  // Word naming the element type in the *Elements header.
  virtual std::wstring typeWord() const { return std::wstring(); }

 protected:
  using ZarnObject::ZarnObject;
};

// A vector of `size` elements indexed 1..size; element 0 exists and is unused.
template <typename T>
class npVector : public npVectorBase {
 public:
  int size() const override { return size_; }

  T& element(int index) { return (*this)[index]; }
  const T& element(int index) const { return (*this)[index]; }
  T& operator[](int index) {
    if (index < 1 || index > size_) outOfBounds();
    return data_[index];
  }
  const T& operator[](int index) const {
    if (index < 1 || index > size_) outOfBounds();
    return data_[index];
  }
  void fill(const T& value) { std::fill(data_.get() + 1, data_.get() + 1 + size_, value); }

  // Unchecked access to the element array (element 0 first) for engines.
  T* raw() { return data_.get(); }
  const T* raw() const { return data_.get(); }

 protected:
  npVector(int typeId, int count) : npVectorBase(typeId) { allocate(count); }

  void allocate(int count) {
    size_ = count;
    data_.reset(new T[count >= 0 ? static_cast<size_t>(count) + 1 : 1]());
  }
  void copyElementsFrom(const npVector& other) {
    std::copy(other.data_.get(), other.data_.get() + 1 + std::max(other.size_, 0), data_.get());
  }

 private:
  [[noreturn]] static void outOfBounds() {
    throw VectorException(L"npVector::operator[]: index out of bounds.");
  }

  std::unique_ptr<T[]> data_;
  int size_ = 0;
};
