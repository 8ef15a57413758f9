#pragma once
#include <memory>
#include <vector>

#include "model/Hierarchy.h"

// A link hierarchy of `leaves` leaves with the given parents of nodes 1, 2, ...
inline std::unique_ptr<LinkHierarchy> linkHierarchy(int leaves, const std::vector<int>& parents) {
  auto h = std::make_unique<LinkHierarchy>(leaves);
  for (size_t i = 0; i < parents.size(); ++i) (*h)[static_cast<int>(i) + 1] = parents[i];
  return h;
}

// A caterpillar: node n+1 joins leaves 1 and 2, node n+j joins node n+j-1 and
// leaf j+1; the root 2n-1 is n-1 merges deep.
inline std::unique_ptr<LinkHierarchy> caterpillar(int n) {
  auto h = std::make_unique<LinkHierarchy>(n);
  (*h)[1] = n + 1;
  for (int j = 1; j < n; ++j) (*h)[j + 1] = n + j;
  for (int j = 1; j < n - 1; ++j) (*h)[n + j] = n + j + 1;
  (*h)[2 * n - 1] = 0;
  return h;
}
