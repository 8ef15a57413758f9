/*
 * Checks a hierarchy's parent vector by following each node's parent chain until it reaches 0 or a
 * node already known to reach a root, and returns a message for the first parent out of range or
 * cycle found.
 */
#include "model/Hierarchy.h"

#include <vector>

std::string parentForestProblem(const Hierarchy& hierarchy) {
  const int n = hierarchy.size();
  if (n < 1) return std::string();
  const int* parent = hierarchy.raw();
  // 0 not reached yet, 1 on the chain being followed, 2 known to reach a root.
  std::vector<unsigned char> state(static_cast<size_t>(n) + 1, 0);
  std::vector<int> chain;
  for (int start = 1; start <= n; ++start) {
    chain.clear();
    int node = start;
    while (node != 0 && state[static_cast<size_t>(node)] == 0) {
      state[static_cast<size_t>(node)] = 1;
      chain.push_back(node);
      const int p = parent[node];
      // Checked before p is used to index state and parent on the next pass.
      if (p < 0 || p > n)
        return "the parent of node " + std::to_string(node) + " is " + std::to_string(p) + ", outside 0.." +
               std::to_string(n);
      node = p;
    }
    // A state-1 node means the chain came back to itself: with parents 2 and 1 for nodes 1 and 2,
    // start 1 marks 1 and 2, returns to 1, and reports node 1.
    if (node != 0 && state[static_cast<size_t>(node)] == 1)
      return "node " + std::to_string(node) + " lies on a cycle of parents and reaches no root";
    for (int reached : chain) state[static_cast<size_t>(reached)] = 2;
  }
  return std::string();
}
