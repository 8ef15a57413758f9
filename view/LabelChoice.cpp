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
  std::vector<Candidate> candidates;
  auto coordinate = [](const std::unique_ptr<VectorFloat>& axis, int v) { return axis ? (*axis)[v] : 0.0f; };
  for (int v = 1; v <= network.vertexCount; ++v) {
    const glm::vec4 clip = mvp * glm::vec4(coordinate(network.x, v), coordinate(network.y, v),
                                           coordinate(network.z, v), 1.0f);
    if (clip.w <= 0.0f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) continue;
    const float size = network.vertexSize ? (*network.vertexSize)[v] : 1.0f;
    candidates.push_back({size / clip.w, v - 1});
  }
  const auto larger = [](const Candidate& a, const Candidate& b) {
    return a.radius > b.radius || (a.radius == b.radius && a.element < b.element);
  };
  const size_t kept = std::min(limit, candidates.size());
  std::partial_sort(candidates.begin(), candidates.begin() + long(kept), candidates.end(), larger);
  std::vector<int> chosen;
  for (size_t i = 0; i < kept; ++i) chosen.push_back(candidates[i].element);
  return chosen;
}

std::vector<size_t> LabelSlots::assign(const std::vector<int>& chosen) {
  const std::unordered_set<int> wanted(chosen.begin(), chosen.end());
  std::unordered_set<int> shown;
  for (int& node : nodes_) {
    if (node != kFree && !wanted.count(node)) node = kFree;
    if (node != kFree) shown.insert(node);
  }
  std::vector<size_t> filled;
  size_t slot = 0;
  for (int node : chosen) {
    if (shown.count(node)) continue;
    while (slot < nodes_.size() && nodes_[slot] != kFree) ++slot;
    if (slot == nodes_.size()) break;
    nodes_[slot] = node;
    filled.push_back(slot);
  }
  return filled;
}
