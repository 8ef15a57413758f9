#pragma once
#include <cstdint>

// Node of the bucket KD tree of the spring embedder. The node array is also the
// OpenCL device buffer, so the layout is fixed: 21 32-bit words, node k at index k - 1.
struct KdNode {
  int32_t axis;       // split axis: 0 x, 1 y, 2 z
  float split;        // split value
  int32_t left;       // number of the left child, 0 for a leaf
  int32_t next;       // next node of a left-first walk that skips this subtree, 0 ends it
  int32_t count;      // points in the subtree
  int32_t bucket[5];  // 0-based point indices of a leaf, sorted along the axis
  int32_t number;     // the node's own number
  float radius;       // half the diagonal of the box
  float sum[3];       // coordinate sums of the points in the subtree
  float box[6];       // x min, x max, y min, y max, z min, z max
};

static_assert(sizeof(KdNode) == 84, "KdNode must be 21 words: it is the device buffer layout");
