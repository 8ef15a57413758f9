/*
 * Estimates the bytes a network's own storage holds, rounding each pool up to whole blocks and
 * adding per-vertex label storage only when labels exist.
 */
#pragma once
#include <cstddef>
#include <cstring>

#include "model/Network.h"
#include "model/SimpleStructPool.h"
#include "model/StringPool.h"

// Bytes the network's own storage takes: pools, vertex table, vectors, labels.
inline double networkBytes(const Network& network) {
  // Rounds the last used index up to whole blocks of 2^shift entries: last 1000 with shift 10
  // gives (0 + 1) * 1024 = 1024 entries.
  auto blocks = [](int last, int shift) { return double((last >> shift) + 1) * (1 << shift); };
  const double n1 = network.vertexCount + 1.0;
  double bytes = blocks(network.lines.last(), SimpleStructPool<Line>::kShift) * sizeof(Line) +
                 blocks(network.incidence.last(), SimpleStructPool<VertexEdge>::kShift) * sizeof(VertexEdge) +
                 n1 * sizeof(Graph::VertexEntry) + 4 * n1 * sizeof(float);
  if (network.labels) {
    std::size_t text = 0;
    for (int v = 1; v <= network.vertexCount; ++v) text += std::strlen(network.vertexLabel(v)) + 1;
    // Label text, one terminator per label, is counted in whole string-pool blocks plus one.
    bytes += n1 * sizeof(int) + double(text / StringPool::kBlockSize + 1) * StringPool::kBlockSize;
  }
  return bytes;
}
