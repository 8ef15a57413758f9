#pragma once
#include <memory>

#include "model/Network.h"
#include "model/TypedVectors.h"

// The part of a network that a partition selects: the vertices i with P[i] != 0,
// renumbered 1..c in vertex order with their labels, coordinates and sizes,
// every line between two of them (in line order, kind, relation and value
// kept), and the c non-zero values of P.
struct SubnetworkExtraction {
  // Throws ZarnException "Network and partition size mismatch!" when P's size
  // differs from the network's vertex count.
  SubnetworkExtraction(const Network& network, const Partition& partition);

  std::unique_ptr<Network> network;
  std::unique_ptr<Partition> partition;
};
