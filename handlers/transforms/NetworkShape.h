#pragma once
#include <memory>

#include "model/Network.h"

// A new network without lines, with the vertex count and two-mode description
// of `source` (the second-mode size is the rest of the vertices). Labels and
// coordinates are not carried over.
std::unique_ptr<Network> emptyNetworkLike(const Network& source);

// Adds a copy of line `index` of `source` (kind, relation and value) to `target`.
inline void copyLine(const Graph& source, int index, Graph& target) {
  const Line& l = source.line(index);
  target.addLine(l.from, l.to, l.kind, l.relation, l.weight);
}
