#pragma once
#include <memory>
#include <vector>

#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// The work of a SubnetworkExtraction (see there) in phases; the first throws
// what SubnetworkExtraction's constructor throws. The inputs must outlive the work.
class SubnetworkExtractionWork : public PhasedWork {
 public:
  SubnetworkExtractionWork(const Network& network, const Partition& partition);

  // The results, once the work is done.
  std::unique_ptr<Network> takeNetwork() { return std::move(network_); }
  std::unique_ptr<Partition> takePartition() { return std::move(partition_); }

 private:
  const Network& source_;
  const Partition& p_;
  std::vector<int> newNumber_;  // per source vertex: its number in the subnetwork, 0 when left out
  int count_ = 0;               // the selected vertices numbered so far
  std::unique_ptr<Network> network_;
  std::unique_ptr<Partition> partition_;
};
