#pragma once
#include <vector>

class HierarchyTree;
class Permutation;
class VectorDouble;

// Where each node of a merge tree stands in a dendrogram, in leaf positions
// (0-based, one unit per leaf): the node's x, the first and last leaf
// position below it, the largest merge dissimilarity below it and the last
// leaf drawn below it. Computed once per tree, so that a view of any part of
// the tree can skip or collapse whole subtrees. Indexed by node number 1..N.
class DendrogramSpans {
 public:
  // The tree's nodes are checked while walking: a child outside 1..N or a
  // cycle throws ZarnException "HierarchyTree: out of bounds exception.".
  // reorder (may be null) gives each leaf its 1-based position and must cover
  // every leaf; dissimilarities hold one entry per merge.
  DendrogramSpans(const HierarchyTree& tree, const VectorDouble& dissimilarities, const Permutation* reorder);

  std::vector<double> centre;
  std::vector<int> first;
  std::vector<int> last;
  std::vector<double> top;  // leaves: -infinity
  std::vector<int> lastLeaf;
};
