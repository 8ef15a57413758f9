#pragma once
#include <memory>

#include "model/Network.h"
#include "model/TypedVectors.h"

// Joins the keywords of the vertices of each link cluster. G is a network, W a
// two-mode keyword network (first mode: G's vertices, second mode: Q keywords),
// P a link partition of G with K clusters. The result is the two-mode network
// clusters x keywords (K + Q vertices, "link cluster c" and W's keyword labels)
// with an edge (c, K + q) whose value is the mean value of keyword q over the
// end vertices of c's lines, and the colour of every cluster.
class KeywordClusterJoin {
 public:
  // Throws ZarnException for a link partition that does not fit G (see
  // linkClusterCount), for an end vertex that W lacks, and for a keyword edge
  // of W that leads outside W's second mode.
  KeywordClusterJoin(const Network& network, const Network& keywords, const Partition& linkPartition);

  std::unique_ptr<Network> network;
  std::unique_ptr<VectorInt> colors;
};
