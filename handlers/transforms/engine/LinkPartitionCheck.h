#pragma once
#include "model/Graph.h"
#include "model/TypedVectors.h"

// Number of clusters K of a link partition (entry k: the cluster of line k).
// Throws ZarnException when the partition's size differs from the network's
// line count or its cluster numbers do not run from 1 to K without gaps.
int linkClusterCount(const Graph& network, const Partition& linkPartition);
