#pragma once
#include <memory>
#include <vector>

#include "model/Network.h"

// A new network without lines, with the vertex count and two-mode description
// of `source` (the second-mode size is the rest of the vertices) and copies of
// its labels, coordinates and vertex sizes.
std::unique_ptr<Network> emptyNetworkLike(const Network& source);

// A new one-mode network without lines whose vertex newNumber[v] (1..count) is
// vertex v of `source`, with its label, coordinates and size; vertices with
// newNumber 0 are left out.
std::unique_ptr<Network> vertexSubset(const Network& source, const std::vector<int>& newNumber, int count);

// Adds a copy of line `index` of `source` (kind, relation and value) to `target`.
inline void copyLine(const Graph& source, int index, Graph& target) {
  const Line& l = source.line(index);
  target.addLine(l.from, l.to, l.kind, l.relation, l.weight);
}
