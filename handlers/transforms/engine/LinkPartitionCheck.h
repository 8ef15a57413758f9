#pragma once
#include <vector>

#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Graph.h"
#include "model/TypedVectors.h"

// Counts, as phases of a work, the clusters K of a link partition (entry k:
// the cluster of line k). The phases throw ZarnException when the partition's
// size differs from the network's line count or its cluster numbers do not
// run from 1 to K without gaps. Network, partition and counter must outlive the work.
class LinkClusterCounter {
 public:
  LinkClusterCounter(const Graph& network, const Partition& linkPartition, PhasedWork& work);

  // K, once the counter's phases are done.
  int count() const { return count_; }

 private:
  void take(int k);
  void checkNumbering();

  const Graph& network_;
  const Partition& partition_;
  std::vector<bool> seen_;
  int count_ = 0;
  int highest_ = 0;
};

// The count of a LinkClusterCounter run to its end.
int linkClusterCount(const Graph& network, const Partition& linkPartition);
