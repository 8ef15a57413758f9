#pragma once
#include <memory>

#include "model/Network.h"
#include "model/TypedVectors.h"

// The two-mode network authors x link clusters of a network G (n vertices) and
// a link partition with K clusters: vertices 1..n are G's (with its labels),
// vertex n + c is labelled "link cluster c", and an edge (a, n + c) of value 1
// joins every end vertex a of a line of cluster c, clusters and authors in
// ascending order. Throws ZarnException for a link partition that does not fit
// (see linkClusterCount).
std::unique_ptr<Network> authorClusterNetwork(const Network& network, const Partition& linkPartition);
