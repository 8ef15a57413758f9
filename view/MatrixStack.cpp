/*
 * Keeps the stack in a fixed array, with topIndex_ naming the top; index 0 holds the identity and
 * is never popped.
 */
#include "view/MatrixStack.h"

MatrixStack::MatrixStack() { matrices_[0] = glm::mat4(1.0f); }

void MatrixStack::push(const glm::mat4& matrix) {
  if (topIndex_ + 1 == kCapacity) {
    error_ = Error::Overflow;
    return;
  }
  matrices_[++topIndex_] = matrix;
}

void MatrixStack::pop() {
  if (topIndex_ == 0) {
    error_ = Error::Underflow;
    return;
  }
  --topIndex_;
}
