#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "handlers/transforms/engine/LinkPartitionCheck.h"
#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// The two-mode network authors x link clusters of a network G (n vertices) and
// a link partition with K clusters: vertices 1..n are G's (with its labels),
// vertex n + c is labelled "link cluster c", and an edge (a, n + c) of value 1
// joins every end vertex a of a line of cluster c, clusters and authors in
// ascending order. The phases throw ZarnException for a link partition that
// does not fit (see LinkClusterCounter). G and the partition must outlive the work.
class AuthorClusterNetwork : public PhasedWork {
 public:
  AuthorClusterNetwork(const Network& network, const Partition& linkPartition);

  // The two-mode network, once the work is done.
  std::unique_ptr<Network> takeResult() { return std::move(joined_); }

 private:
  // The authors of cluster c, in ascending order and once each, joined to it.
  void joinCluster(int c);

  const Network& g_;
  const Partition& p_;
  LinkClusterCounter counter_;
  std::vector<long long> clusterStart_;  // the first author slot of each cluster, then the slot count
  std::vector<long long> fill_;          // the next free slot of each cluster
  std::vector<uint32_t> authors_;        // the end vertices of the lines, by cluster
  int joinedClusters_ = 0;               // the clusters whose edges are added
  std::unique_ptr<Network> joined_;
};

// The result of an AuthorClusterNetwork run to its end.
std::unique_ptr<Network> authorClusterNetwork(const Network& network, const Partition& linkPartition);
