#pragma once
#include <string>
#include <vector>

#include "model/Exceptions.h"
#include "model/HierarchyTree.h"

// Walks the tree below root depth first, left child before right, with an
// explicit stack (link hierarchies are as deep as they have merges): enter(x)
// and exit(x) around each inner node, leaf(x) for each leaf. Throws
// "HierarchyTree: out of bounds exception." for a node number outside the tree
// and for a walk that meets more nodes than the tree holds (a cycle); the
// text goes on to say which node and why.
template <typename Enter, typename Leaf, typename Exit>
void walkHierarchyTree(const HierarchyTree& tree, int root, Enter enter, Leaf leaf, Exit exit) {
  const int nodes = tree.nodeCount();
  const int leaves = tree.leafCount();
  const std::string outOfBounds = "HierarchyTree: out of bounds exception. ";
  // x, the child of parent (0: the root), must be a node of the tree.
  auto checked = [&](int x, int parent) {
    if (x < 1 || x > nodes)
      throw ZarnException(outOfBounds +
                          (parent ? "Node " + std::to_string(parent) + " has a child " : "The root ") +
                          std::to_string(x) + ", outside 1.." + std::to_string(nodes) +
                          ": the parents of the hierarchy form no binary tree there.");
    return x;
  };
  std::vector<int> stack{checked(root, 0)};  // a negative entry closes inner node -x
  int visited = 0;
  while (!stack.empty()) {
    const int x = stack.back();
    stack.pop_back();
    if (x < 0) {
      exit(-x);
      continue;
    }
    if (++visited > nodes)
      throw ZarnException(outOfBounds + "The walk meets node " + std::to_string(x) +
                          " again: the parents of the hierarchy run in a cycle.");
    if (x <= leaves) {
      leaf(x);
      continue;
    }
    const HierarchyTree::Children& children = tree.node(x);
    enter(x);
    stack.push_back(-x);
    stack.push_back(checked(children.right, x));
    stack.push_back(checked(children.left, x));
  }
}
