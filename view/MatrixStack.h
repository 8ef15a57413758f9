#pragma once
#include <array>
#include <glm/mat4x4.hpp>

// A stack of at most 64 matrices with the identity at the bottom. A push on a
// full stack and a pop at the bottom change nothing and set the error flag,
// which stays until the next failed operation changes it.
class MatrixStack {
 public:
  enum class Error { None = 0, Overflow = 1, Underflow = 2 };
  static constexpr int kCapacity = 64;

  MatrixStack();

  // matrix becomes the new top.
  void push(const glm::mat4& matrix);
  // Removes the top.
  void pop();

  const glm::mat4& top() const { return matrices_[topIndex_]; }
  // Matrices above the bottom identity.
  int depth() const { return topIndex_; }
  Error error() const { return error_; }

 private:
  std::array<glm::mat4, kCapacity> matrices_;
  int topIndex_ = 0;
  Error error_ = Error::None;
};
