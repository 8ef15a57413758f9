#pragma once
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

class Network;

// The nodes whose labels a view shows: those in front of the camera whose
// centre is on screen, the largest on screen first (apparent radius: size
// over clip-space w, so the nearest and largest), at most limit of them;
// equal radii in node order. Elements are 0-based (node i is element i - 1).
std::vector<int> chooseLabelledNodes(const Network& network, const glm::mat4& mvp, size_t limit);

// The label slots of a view: each slot shows one node's label, drawn once
// into its row of the label atlas.
class LabelSlots {
 public:
  explicit LabelSlots(size_t count) : nodes_(count, kFree) {}

  static constexpr int kFree = -1;

  // Slots whose node is among chosen keep it; the others are freed; the
  // chosen nodes not yet shown take the free slots in order (as many as
  // there are). Returns the slots given a new node, whose text must be drawn.
  std::vector<size_t> assign(const std::vector<int>& chosen);
  // The node shown in slot, or kFree.
  int node(size_t slot) const { return nodes_[slot]; }
  size_t size() const { return nodes_.size(); }

 private:
  std::vector<int> nodes_;
};
