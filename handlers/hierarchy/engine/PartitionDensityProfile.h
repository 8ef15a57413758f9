#pragma once
#include <memory>
#include <vector>

#include "handlers/hierarchy/engine/ExactSum.h"
#include "handlers/hierarchy/engine/VertexHashSet.h"
#include "model/Graph.h"
#include "model/HierarchyTree.h"
#include "model/TypedVectors.h"

// The partition density of the dissimilarity cut at every threshold of a
// dissimilarity vector, leaf k of the tree being the k-th edge of the graph.
// Instead of one cut per threshold, the thresholds are taken in rising order:
// a leaf's cluster is its highest ancestor whose dissimilarity does not exceed
// the threshold, so clusters only merge, and each merge updates edge counts,
// vertex sets (smaller into larger) and an exact sum of the cluster terms.
// Every entry equals the per-cut density up to the rounding of the sum.
class PartitionDensityProfile {
 public:
  PartitionDensityProfile(const HierarchyTree& tree, const VectorDouble& dissimilarities, const Graph& graph);

  // Entry i is the density of the cut at dissimilarities[i]. Throws
  // ZarnException when the graph has more edges than the tree has leaves, when
  // the dissimilarities are fewer than the tree's merges, or for a malformed tree.
  std::unique_ptr<VectorDouble> run();

 private:
  struct Cluster {
    long long edges = 0;
    VertexHashSet vertices;
  };

  void checkSizes() const;
  void collectEdges();
  void startClusters();
  double leafTerm(int leaf) const;
  void addLeafTo(Cluster& cluster, int leaf) const;
  // Joins every cluster below inner node x into one, unless an ancestor of x
  // already holds them.
  void activate(int x);
  double density() const;

  const HierarchyTree& tree_;
  const VectorDouble& dissimilarities_;
  const Graph& graph_;
  std::vector<int> from_, to_;  // endpoints of edge k (index 1..M)
  int edgeTotal_ = 0;
  std::vector<char> reached_;   // per node: reached from the root
  std::vector<char> absorbed_;  // per node: below an activated node
  std::vector<int> clusterOf_;  // per activated node: its cluster in clusters_
  std::vector<Cluster> clusters_;
  ExactSum sum_;
  std::vector<int> walk_;  // scratch stack of activate
  std::vector<int> joinedClusters_;
  std::vector<int> joinedLeaves_;
};
