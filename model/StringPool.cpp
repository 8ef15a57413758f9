/*
 * Keeps string copies in char blocks that only grow, with one offset per slot. The high bits of an
 * offset pick the block and its low 20 bits the byte, so get needs no search. Text goes into the
 * current block, and a larger block opens when text plus terminator do not fit.
 */
#include "model/StringPool.h"

#include <algorithm>
#include <cstring>

#include "model/Exceptions.h"

StringPool::StringPool(int slotCount)
    : ZarnObject(ObjectType::VECTORCONSTSTRING),
      offsets_(static_cast<size_t>(slotCount > 0 ? slotCount : 0)) {
  blocks_.emplace_back(new char[kFirstBlockSize]);
  current_ = blocks_.back().get();
  // Byte 0 is the empty string at offset 0, so filling starts at position 1.
  current_[0] = '\0';
}

ZarnObject* StringPool::clone() const {
  auto* copy = new StringPool(count());
  for (int i = 1; i < count(); ++i) copy->assign(i, get(i));
  return copy;
}

int StringPool::store(const char* text, int length) {
  if (length == 0) return 0;
  // The strict < keeps a byte for the terminator; storing "abc" first gives offset 1 and moves the
  // position to 5.
  if (blockPosition_ + length < blockCapacity_) {
    std::memcpy(current_ + blockPosition_, text, static_cast<size_t>(length));
    current_[blockPosition_ + length] = '\0';
    int offset = base_ + blockPosition_;
    blockPosition_ += length + 1;
    return offset;
  }
  // Text and terminator must fit in one block, so 1 MiB or more cannot be stored.
  if (length >= kBlockSize) {
    throw StringPoolException(
        "StringPoll::store: Strings longer then 1MB are not allowed - recompile solution with "
        "higher elementary block size.");
  }
  startBlock(length + 1);
  std::memcpy(current_, text, static_cast<size_t>(length));
  current_[length] = '\0';
  blockPosition_ = length + 1;
  return base_;
}

void StringPool::startBlock(int minimumSize) {
  // The new size doubles the previous one, is at least minimumSize, and is capped at 1 MiB: after
  // the 4 KiB first block comes an 8 KiB block whose offsets start at 1 MiB.
  blockCapacity_ = std::min(kBlockSize, std::max(2 * blockCapacity_, minimumSize));
  blocks_.emplace_back(new char[blockCapacity_]);
  current_ = blocks_.back().get();
  base_ += kBlockSize;
}

void StringPool::assign(int index, const char* text) { assign(index, text, text + std::strlen(text)); }

void StringPool::assign(int index, const char* begin, const char* end) {
  if (index < 0 || index >= count()) throw StringPoolException("StringPool::assign: Index out of bounds.");
  offsets_[index] = store(begin, static_cast<int>(end - begin));
}

int StringPool::append(const char* begin, const char* end) {
  offsets_.push_back(store(begin, static_cast<int>(end - begin)));
  return count() - 1;
}
