#pragma once
#include <string>

#include "model/TypedVectors.h"

// A merge tree of L leaves as a parent vector over nodes 1..2L-1: leaves are
// 1..L, node L+k is made by the k-th merge, the root 2L-1 has parent 0.
class Hierarchy : public npVector<int> {
 public:
  int leafCount() const { return leafCount_; }
  void setElementFromText(int index, const char* text) override {
    raw()[index] = intElementFromText(text);
  }
  std::wstring elementToString(int index) const override { return intElementText((*this)[index]); }

 protected:
  // 2L - 1 nodes, computed without overflow up to L = 2^30.
  Hierarchy(ObjectType typeId, int leaves)
      : npVector<int>(typeId, 2 * (leaves - 1) + 1), leafCount_(leaves) {}

 private:
  int leafCount_;
};

template <typename Derived, ObjectType TypeId>
class HierarchyOf : public Hierarchy {
 public:
  explicit HierarchyOf(int leaves = 0) : Hierarchy(TypeId, leaves) {}
  ZarnObject* createEmpty() const override { return new Derived(); }
  ZarnObject* clone() const override {
    auto* copy = new Derived(leafCount());
    copy->copyElementsFrom(*this);
    return copy;
  }
};

class NodeHierarchy : public HierarchyOf<NodeHierarchy, ObjectType::NODE_HIERARCHY> {
 public:
  using HierarchyOf::HierarchyOf;
  std::wstring typeWord() const override { return L"nodes"; }
};

class LinkHierarchy : public HierarchyOf<LinkHierarchy, ObjectType::LINK_HIERARCHY> {
 public:
  using HierarchyOf::HierarchyOf;
  std::wstring typeWord() const override { return L"links"; }
};

// Why the parent vector is not a forest: a parent outside 0..size, or a node
// whose parents run in a cycle and never reach a root (parent 0). Empty when
// every node reaches a root.
std::string parentForestProblem(const Hierarchy& hierarchy);
