#pragma once
#include <memory>

#include "model/HierarchyTree.h"
#include "model/TypedVectors.h"

// Cuts a hierarchy tree at a dissimilarity threshold: the topmost nodes whose
// merge dissimilarity does not exceed the threshold each become one cluster,
// every other leaf a cluster of its own; clusters are numbered 1, 2, ... in
// left-first depth-first order. A dissimilarity that is not a number never
// opens a cluster. Entry j of the dissimilarities belongs to node leafCount + j.
class DissimilarityCut {
 public:
  DissimilarityCut(const HierarchyTree& tree, const VectorDouble& dissimilarities);

  // The cluster of every leaf; throws ZarnException for a malformed tree and
  // VectorException when the dissimilarities are too short.
  std::unique_ptr<Partition> cut(double threshold);
  // Number of clusters of the last cut.
  int clusterCount() const { return clusterNumber_ - 1; }

 private:
  const HierarchyTree& tree_;
  const VectorDouble& dissimilarities_;
  double threshold_ = 0.0;
  int clusterNumber_ = 1;
  int openNode_ = -1;
};
