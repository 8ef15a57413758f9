#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "handlers/transforms/engine/LinkPartitionCheck.h"
#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// The work of a KeywordClusterJoin (see there) in phases; its phases throw what
// KeywordClusterJoin's constructor throws. The inputs must outlive the work.
class KeywordClusterJoinWork : public PhasedWork {
 public:
  KeywordClusterJoinWork(const Network& network, const Network& keywords, const Partition& linkPartition);

  // The results, once the work is done.
  std::unique_ptr<Network> takeNetwork() { return std::move(network_); }
  std::unique_ptr<VectorInt> takeColors() { return std::move(colors_); }

 private:
  // Adds the ends of line k that are new to its cluster, with their keywords.
  void takeLine(int k);
  void addMember(int c, int v);
  // The network's vertices and labels; its edges; the colours.
  long long beginNetwork();
  void addClusterEdges(int c);

  const Network& g_;
  const Network& w_;
  const Partition& p_;
  LinkClusterCounter counter_;
  std::vector<int> vertexCount_;               // per cluster: the number of its vertices
  std::vector<std::map<int, double>> weight_;  // per cluster: the summed value of each keyword
  std::unordered_set<uint64_t> member_;        // (cluster, vertex) pairs seen
  std::unique_ptr<Network> network_;
  std::unique_ptr<VectorInt> colors_;
};
