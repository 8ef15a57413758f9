#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/ZarnObject.h"

// Fixed number of string slots whose text lives in blocks that never move.
// Block k holds the offsets from k MiB on; the first block has 4 KiB and each
// next one twice its predecessor's size up to 1 MiB, so a few labels take
// little memory. Offset 0 is the empty string; strings never cross a block
// boundary.
class StringPool : public ZarnObject {
 public:
  static constexpr int kBlockSize = 1 << 20;
  static constexpr int kShift = 20;
  static constexpr int kFirstBlockSize = 1 << 12;

  explicit StringPool(int slotCount = 0);

  ZarnObject* createEmpty() const override { return new StringPool(); }
  ZarnObject* clone() const override;

  // Stores a copy of length bytes and returns its offset.
  int store(const char* text, int length);
  // Sets slot index (0..count-1) to a copy of text.
  void assign(int index, const char* text);
  void assign(int index, const char* begin, const char* end);
  void assign(int index, const std::string& text) { assign(index, text.data(), text.data() + text.size()); }
  // Adds a slot holding a copy of [begin, end); returns its index.
  int append(const char* begin, const char* end);
  // Zero-terminated text of slot index (0..count-1).
  const char* get(int index) const {
    int offset = offsets_[index];
    return blocks_[offset >> kShift].get() + (offset & (kBlockSize - 1));
  }
  int count() const { return static_cast<int>(offsets_.size()); }

 private:
  // Starts a block of at least minimumSize bytes at the next block's offsets.
  void startBlock(int minimumSize);

  int base_ = 0;
  int blockPosition_ = 1;
  int blockCapacity_ = kFirstBlockSize;
  char* current_ = nullptr;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<int> offsets_;
};
