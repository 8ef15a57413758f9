#pragma once
#include <boost/pool/pool_alloc.hpp>
#include <functional>
#include <map>
#include <vector>

// Keyword map nodes of the link clustering engines come from Boost's process-wide
// fixed-size node pool (it has its own lock).
using LCKeywordMap =
    std::map<int, int, std::less<int>, boost::fast_pool_allocator<std::pair<const int, int>>>;

// A group of lines during link clustering. Its index in the engine's group array
// is id - 1: leaves are lines 1..m, merged groups are nodes m+1, m+2, ...
class LCGroup {
 public:
  virtual ~LCGroup();
  // Makes the group live with the given id and no neighbours.
  virtual void init(int groupId);

  int index() const { return id - 1; }

  bool dead = false;
  // Indices of the adjacent groups, ascending. A merged group has the highest
  // index so far, so it joins its neighbours' lists at the end. Groups that died
  // after this list was built stay in it until the group itself merges.
  std::vector<int> neighbours;
  int id = 0;
  // Vertices of the group still contained in another live group, ascending.
  std::vector<int> boundary;
};
