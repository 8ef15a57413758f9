#pragma once
#include <vector>

#include "handlers/linkclustering/engine/LCGroup.h"

// Counts the vertices two live groups share. It keeps, for every boundary
// vertex, the live groups that hold it; after a merge the new group is counted
// against each of its neighbours in turn, so the first count of a group tallies
// its shared vertices with every neighbour at once and the others only read the
// tally. The work is proportional to the shared vertices, not to set sizes.
class SharedVertexCounter {
 public:
  // shareCount[v] is the number of leaf groups holding v (0 for pruned vertices).
  void prepare(const std::vector<int>& shareCount, int groupCount);
  // Enters leaf group index as a holder of vertex v.
  void addHolder(int v, int index);
  // Groups a and b (with their boundaries before the merge) became group c.
  void merged(const LCGroup& a, const LCGroup& b, const LCGroup& c);
  int count(const LCGroup& a, const LCGroup& b);
  void release();

 private:
  int* holders(int v) { return &holders_[static_cast<size_t>(offset_[static_cast<size_t>(v)])]; }
  void replace(int v, int from, int to);

  std::vector<int> offset_;  // holders of v start at offset_[v]
  std::vector<int> length_;  // and there are length_[v] of them
  std::vector<int> holders_;
  std::vector<int> tally_;  // per group: vertices shared with the tallied group
  std::vector<int> touched_;
  int tallied_ = -1;
};
