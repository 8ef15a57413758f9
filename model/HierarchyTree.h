#pragma once
#include <memory>

#include "model/Hierarchy.h"

// A hierarchy as child pairs: pair i-1 holds the children of node i, -1 when absent.
class HierarchyTree : public ZarnObject {
 public:
  struct Children {
    int left;
    int right;
  };

  HierarchyTree();
  explicit HierarchyTree(const Hierarchy& hierarchy);

  ZarnObject* createEmpty() const override { return new HierarchyTree(); }
  ZarnObject* clone() const override;
  int size() const override { return nodeCount_; }

  // Children of inner node i (leafCount < i <= nodeCount); throws ZarnException otherwise.
  const Children& node(int i) const;
  int nodeCount() const { return nodeCount_; }
  int leafCount() const { return leafCount_; }

 private:
  std::unique_ptr<Children[]> children_;
  int nodeCount_ = 0;
  int leafCount_ = 0;
};
