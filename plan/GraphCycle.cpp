/*
 * Finds a cycle by an iterative depth-first search. Each node is unmarked, ON_PATH (on the current
 * path stack) or DONE. Each path entry holds a node and the index of its next successor to try. An
 * edge back to an ON_PATH node closes a cycle.
 */
#include "plan/GraphCycle.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

std::vector<int> findCycle(const std::map<int, std::vector<int>>& successors) {
  enum Mark { ON_PATH = 1, DONE = 2 };
  std::unordered_map<int, Mark> marks;
  static const std::vector<int> kNone;
  // A node that appears only as a successor has no entry, so it gets the empty list and finishes
  // at once.
  const auto next = [&](int node) -> const std::vector<int>& {
    auto found = successors.find(node);
    return found == successors.end() ? kNone : found->second;
  };
  std::vector<std::pair<int, size_t>> path;  // node and its next successor to try
  for (const auto& entry : successors) {
    if (marks.count(entry.first)) continue;
    path.push_back({entry.first, 0});
    marks[entry.first] = ON_PATH;
    while (!path.empty()) {
      auto& [node, position] = path.back();
      const std::vector<int>& out = next(node);
      if (position == out.size()) {
        marks[node] = DONE;
        path.pop_back();
        continue;
      }
      const int successor = out[position++];
      auto mark = marks.find(successor);
      // A DONE successor is skipped, since every path through it was already searched without
      // finding a cycle.
      if (mark == marks.end()) {
        marks[successor] = ON_PATH;
        path.push_back({successor, 0});
      } else if (mark->second == ON_PATH) {
        // Example: with path 1, 2, 3 and the edge 3→2, the result is {2, 3, 2}.
        std::vector<int> cycle;
        auto start =
            std::find_if(path.begin(), path.end(), [&](const auto& p) { return p.first == successor; });
        for (auto it = start; it != path.end(); ++it) cycle.push_back(it->first);
        cycle.push_back(successor);
        return cycle;
      }
    }
  }
  return {};
}
