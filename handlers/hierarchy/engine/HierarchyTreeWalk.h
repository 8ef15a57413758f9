#pragma once
#include <vector>

#include "model/Exceptions.h"
#include "model/HierarchyTree.h"

// Walks the tree below root depth first, left child before right, with an
// explicit stack (link hierarchies are as deep as they have merges): enter(x)
// and exit(x) around each inner node, leaf(x) for each leaf. Throws
// "HierarchyTree: out of bounds exception." for a node number outside the tree
// and for a walk that meets more nodes than the tree holds (a cycle).
template <typename Enter, typename Leaf, typename Exit>
void walkHierarchyTree(const HierarchyTree& tree, int root, Enter enter, Leaf leaf, Exit exit) {
  const int nodes = tree.nodeCount();
  const int leaves = tree.leafCount();
  auto checked = [nodes](int x) {
    if (x < 1 || x > nodes) throw ZarnException(L"HierarchyTree: out of bounds exception.");
    return x;
  };
  std::vector<int> stack{checked(root)};  // a negative entry closes inner node -x
  int visited = 0;
  while (!stack.empty()) {
    const int x = stack.back();
    stack.pop_back();
    if (x < 0) {
      exit(-x);
      continue;
    }
    if (++visited > nodes) throw ZarnException(L"HierarchyTree: out of bounds exception.");
    if (x <= leaves) {
      leaf(x);
      continue;
    }
    const HierarchyTree::Children& children = tree.node(x);
    enter(x);
    stack.push_back(-x);
    stack.push_back(checked(children.right));
    stack.push_back(checked(children.left));
  }
}
