/*
 * Turns a hierarchy's parent vector into child pairs by walking up from each leaf; node and clone
 * only read or copy those pairs.
 */
#include "model/HierarchyTree.h"

#include <algorithm>

#include "model/Exceptions.h"

HierarchyTree::HierarchyTree() : ZarnObject(ObjectType::HIERARCHY_TREE), children_(new Children[1]) {}

HierarchyTree::HierarchyTree(const Hierarchy& hierarchy)
    : ZarnObject(ObjectType::HIERARCHY_TREE),
      nodeCount_(std::max(hierarchy.size(), 0)),
      leafCount_(hierarchy.leafCount()) {
  // At least one pair is allocated, so the array is never empty even for zero nodes.
  children_.reset(new Children[std::max(nodeCount_, 1)]);
  std::fill(children_.get(), children_.get() + nodeCount_, Children{-1, -1});
  const int* parent = hierarchy.raw();
  for (int i = 1; i <= leafCount_; ++i) {
    int a = i;
    int p = parent[i];
    while (p != 0) {
      if (p < 1 || p > nodeCount_) throw ZarnException(L"HierarchyTree: out of bounds exception.");
      Children& pair = children_[p - 1];
      // The first child to arrive becomes left, the second right. The second walk goes on upward,
      // but at the parent's own parent it finds that node already as left and stops, so each link
      // is recorded once. With parents 3, 3, 0, leaf 1 sets node 3's left and leaf 2 its right.
      if (pair.left == -1) {
        pair.left = a;
      } else if (pair.right != -1 || pair.left == a) {
        break;
      } else {
        pair.right = a;
      }
      a = p;
      p = parent[p];
    }
  }
}

ZarnObject* HierarchyTree::clone() const {
  auto* copy = new HierarchyTree();
  copy->nodeCount_ = nodeCount_;
  copy->leafCount_ = leafCount_;
  copy->children_.reset(new Children[std::max(nodeCount_, 1)]);
  std::copy(children_.get(), children_.get() + nodeCount_, copy->children_.get());
  return copy;
}

const HierarchyTree::Children& HierarchyTree::node(int i) const {
  // Leaves are accepted too and give -1, -1.
  if (i < 1 || i > nodeCount_) throw ZarnException(L"HierarchyTree: out of bounds exception.");
  return children_[i - 1];
}
