/*
 * Chooses the nodes that get labels and keeps stable label slots for them. chooseLabelledNodes
 * scans the vertices once, keeping a bounded heap of the largest apparent radii.
 * LabelSlots::assign maps that list onto a fixed number of slots: nodes still chosen keep their
 * slot, so only newly chosen ones need their text drawn.
 */
#include "view/LabelChoice.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "model/Network.h"

std::vector<int> chooseLabelledNodes(const Network& network, const glm::mat4& mvp, size_t limit) {
  struct Candidate {
    float radius;
    int element;
  };
  // With this order a heap keeps its smallest candidate at the front.
  const auto larger = [](const Candidate& a, const Candidate& b) {
    return a.radius > b.radius || (a.radius == b.radius && a.element < b.element);
  };
  std::vector<Candidate> best;  // a heap of the limit largest seen so far
  best.reserve(limit);
  auto coordinate = [](const std::unique_ptr<VectorFloat>& axis, int v) { return axis ? (*axis)[v] : 0.0f; };
  // With limit 0 the loop never runs and the result is empty.
  for (int v = 1; v <= network.vertexCount && limit > 0; ++v) {
    const glm::vec4 clip = mvp * glm::vec4(coordinate(network.x, v), coordinate(network.y, v),
                                           coordinate(network.z, v), 1.0f);
    // The centre must lie inside the clip volume horizontally and vertically; depth is not tested.
    if (clip.w <= 0.0f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) continue;
    // Size 2 at w 4 gives 0.5, which ranks below size 1 at w 1 (radius 1).
    const Candidate candidate{(network.vertexSize ? (*network.vertexSize)[v] : 1.0f) / clip.w, v - 1};
    if (best.size() < limit) {
      best.push_back(candidate);
      std::push_heap(best.begin(), best.end(), larger);
    } else if (larger(candidate, best.front())) {
      std::pop_heap(best.begin(), best.end(), larger);
      best.back() = candidate;
      std::push_heap(best.begin(), best.end(), larger);
    }
  }
  // Sorting under larger puts the largest radius first, with ties in ascending element order.
  std::sort_heap(best.begin(), best.end(), larger);
  std::vector<int> chosen;
  for (const Candidate& candidate : best) chosen.push_back(candidate.element);
  return chosen;
}

std::vector<size_t> LabelSlots::assign(const std::vector<int>& chosen) {
  const std::unordered_set<int> wanted(chosen.begin(), chosen.end());
  std::unordered_set<int> shown;
  for (int& node : nodes_) {
    // Slots whose node dropped out of chosen are freed before any new node is placed.
    if (node != kFree && !wanted.count(node)) node = kFree;
    if (node != kFree) shown.insert(node);
  }
  std::vector<size_t> filled;
  size_t slot = 0;
  for (int node : chosen) {
    if (shown.count(node)) continue;
    while (slot < nodes_.size() && nodes_[slot] != kFree) ++slot;
    // slot is never reset, so the search for free slots is a single pass; once the slots are full,
    // the remaining chosen nodes get no slot.
    if (slot == nodes_.size()) break;
    nodes_[slot] = node;
    filled.push_back(slot);
  }
  return filled;
}
