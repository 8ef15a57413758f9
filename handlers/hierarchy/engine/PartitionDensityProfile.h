#pragma once
#include <chrono>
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
//
// The profile is computed whole (run) or in slices: begin, then runSlice until
// it returns true, then takeResult; the entries are the same.
class PartitionDensityProfile {
 public:
  using Clock = std::chrono::steady_clock;

  // The three arguments must outlive the profile, unchanged.
  PartitionDensityProfile(const HierarchyTree& tree, const VectorDouble& dissimilarities, const Graph& graph);

  // Entry i is the density of the cut at dissimilarities[i]. Throws
  // ZarnException when the graph has more edges than the tree has leaves, when
  // the dissimilarities are fewer than the tree's merges, or for a malformed tree.
  std::unique_ptr<VectorDouble> run();

  // Checks the sizes, starts the clusters and orders the thresholds; throws as run.
  void begin();
  // Takes the thresholds in rising order for about budget (the clock is read
  // once per kThresholdsPerClockRead); true once every entry is computed.
  bool runSlice(Clock::duration budget);
  // The entries, once runSlice returned true.
  std::unique_ptr<VectorDouble> takeResult() { return std::move(result_); }

  int thresholdsDone() const { return static_cast<int>(nextThreshold_); }
  int thresholdCount() const { return static_cast<int>(thresholds_.size()); }

  static constexpr int kThresholdsPerClockRead = 1024;

 private:
  struct Cluster {
    long long edges = 0;
    VertexHashSet vertices;
  };

  // Takes the thresholds until the deadline or the end; true at the end.
  bool advance(Clock::time_point deadline);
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
  std::unique_ptr<VectorDouble> result_;
  std::vector<int> nodes_;       // reached inner nodes that can open a cluster, by dissimilarity
  std::vector<int> thresholds_;  // indices of the dissimilarities that are numbers, by value
  size_t nextNode_ = 0;
  size_t nextThreshold_ = 0;
};
