#pragma once
#include <cstdint>

// Line record pooled by the network. kind: bit 0 arc, bit 1 edge, bit 2 removed.
struct Line {
  int from = 0;
  int to = 0;
  uint32_t kind = 1;
  int relation = 0;
  double weight = 0.0;
};

enum LineKind : uint32_t { LINE_ARC = 1, LINE_EDGE = 2, LINE_REMOVED = 4 };

// Node of a vertex's circular incidence list.
struct VertexEdge {
  int line = 0;
  uint32_t next = 0;
};
