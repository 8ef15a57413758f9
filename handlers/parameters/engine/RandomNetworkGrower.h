#pragma once
#include <memory>

#include "model/Network.h"

// Grows a connected undirected network of 1000 vertices by random walks,
// drawing every random number from the C library's rand() in a fixed order;
// the caller seeds it. Vertices 1..10 form a ring; each further vertex v gets
// an edge to the end w of a 10-step walk from a random older vertex, and one
// to the end u of a 1-step (w flagged) or 2-step walk from w, when u differs from w.
class RandomNetworkGrower {
 public:
  static constexpr int kVertexCount = 1000;
  static constexpr int kRingSize = 10;

  std::unique_ptr<Network> grow();

 private:
  int walk(int from, int steps) const;

  std::unique_ptr<Network> network_;
};
