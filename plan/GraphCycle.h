#pragma once
#include <map>
#include <vector>

// A cycle of a directed graph given as the successors of each node, as the
// nodes along it with the first repeated at the end (a self-loop of 4 is
// {4, 4}); empty when the graph has none. Nodes are visited in ascending
// order; a depth-first search with its own stack, so any depth is fine.
std::vector<int> findCycle(const std::map<int, std::vector<int>>& successors);
