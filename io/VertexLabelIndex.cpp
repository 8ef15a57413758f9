/*
 * An open-addressing hash table with linear probing that maps label text to vertex numbers. A slot
 * stores only the FNV-1a hash and the vertex; the label's text is compared against its copy in the
 * pool. The slot count starts at 1024 and doubles whenever more than half the slots are used.
 */
#include "io/VertexLabelIndex.h"

#include <cstring>

namespace {
uint32_t hashOf(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}
constexpr size_t kFirstSlots = 1024;
}  // namespace

VertexLabelIndex::VertexLabelIndex() : labels_(std::make_unique<StringPool>(1)), slots_(kFirstSlots) {}

size_t VertexLabelIndex::slotOf(std::string_view label, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  // The mask works because the slot count is always a power of two. The loop ends because the
  // table is never more than half full, so a free slot is always reached.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.vertex == 0) return i;
    // Comparing hashes first skips the strlen and memcmp for almost every occupied slot.
    if (slot.hash == hash) {
      const char* text = labels_->get(slot.vertex);
      if (std::strlen(text) == label.size() && std::memcmp(text, label.data(), label.size()) == 0) return i;
    }
  }
}

int VertexLabelIndex::find(std::string_view label) const {
  // After takeLabels the slot vector is empty, and every lookup gives 0.
  return slots_.empty() ? 0 : slots_[slotOf(label, hashOf(label))].vertex;
}

int VertexLabelIndex::vertexOf(std::string_view label) {
  const uint32_t hash = hashOf(label);
  Slot& slot = slots_[slotOf(label, hash)];
  if (slot.vertex != 0) return slot.vertex;
  // The stored hash lets grow place slots again without reading label text.
  slot = {hash, labels_->append(label.data(), label.data() + label.size())};
  // The vertex is copied out before grow, because grow replaces the vector and leaves the slot
  // reference dangling.
  const int vertex = slot.vertex;
  // With 1024 slots, the 513th vertex gives 1026 > 1024, so the table grows to 2048.
  if (2 * size_t(vertexCount()) > slots_.size()) grow();
  return vertex;
}

void VertexLabelIndex::grow() {
  // The doubled empty vector is swapped in, and the previous slots are then read from old.
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.vertex == 0) continue;
    // Stored labels are all distinct, so reinsertion only needs a free slot and compares nothing.
    size_t i = slot.hash & mask;
    while (slots_[i].vertex != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

std::unique_ptr<StringPool> VertexLabelIndex::takeLabels() {
  // The index is no longer usable after this, so its memory is released.
  slots_.clear();
  slots_.shrink_to_fit();
  return std::move(labels_);
}
