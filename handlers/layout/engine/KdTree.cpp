/*
 * Builds a bucket KD tree by inserting points one at a time under a root spanning their bounding
 * box, splitting any leaf that reaches four points, then flattens the nodes into a pre-order walk
 * array with skip links, centres and squared reaches. Repulsion walks that array once per point: a
 * node whose centre lies beyond its radius acts as one mass of its count, a near leaf is summed
 * point by point, and a near inner node is opened. allocate must precede build, and build must
 * precede repulsion.
 */
#include "handlers/layout/engine/KdTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A leaf splits on its fourth point, so after every insert each leaf holds at most three.
constexpr int kBucketLimit = 3;

float coordinate(const float* positions, int point, int axis) {
  // Points are stored as 4 floats; the fourth is not read.
  return positions[4 * static_cast<size_t>(point) + static_cast<size_t>(axis)];
}

// The largest float s with sqrt(s) <= radius: sqrt(d) > radius exactly when d > s.
float reachOf(float radius) {
  float s = radius * radius;
  while (s > 0.0f && std::sqrt(s) > radius) s = std::nextafter(s, 0.0f);
  for (float up = std::nextafter(s, HUGE_VALF); up > s && std::sqrt(up) <= radius;
       up = std::nextafter(s, HUGE_VALF))
    s = up;
  return s;
}

}  // namespace

void KdTree::allocate(int n) {
  points_ = n;
  // Each insert causes at most one split and each split uses two nodes, so the root plus 2n nodes
  // always suffice.
  nodes_.assign(2 * static_cast<size_t>(n) + 1, KdNode{});
  used_ = 0;
}

void KdTree::build(const float* positions, int dims, const std::vector<int>& order) {
  dims_ = dims;
  float rootBox[6] = {0, 0, 0, 0, 0, 0};
  for (int p = 0; p < points_; ++p)
    for (int a = 0; a < 3; ++a) {
      const float c = coordinate(positions, p, a);
      // Point 0 seeds every bound; with no points the root box stays all zeros.
      if (p == 0 || c < rootBox[2 * a]) rootBox[2 * a] = c;
      if (p == 0 || c > rootBox[2 * a + 1]) rootBox[2 * a + 1] = c;
    }
  // The root splits along x first, and its next of 0 ends the walk.
  initNode(1, 0, rootBox, 0);
  used_ = 1;
  for (int p : order) insert(p, positions);
  buildWalk();
}

void KdTree::buildWalk() {
  std::vector<int> entryOf(static_cast<size_t>(used_) + 1);
  walk_.clear();
  walkPoints_.clear();
  // Pre-order: a node's left child comes first, and next leads a left child to its sibling and a
  // right child to its parent's next, so each node is visited once.
  for (int k = 1; k != 0;) {
    const KdNode& nd = node(k);
    entryOf[static_cast<size_t>(k)] = static_cast<int>(walk_.size());
    const float count = static_cast<float>(nd.count);
    WalkNode entry{
        {nd.sum[0] / count, nd.sum[1] / count, nd.sum[2] / count}, reachOf(nd.radius), count, 0, -1, 0};
    if (nd.left == 0) {
      entry.first = static_cast<int>(walkPoints_.size());
      entry.points = nd.count;
      walkPoints_.insert(walkPoints_.end(), nd.bucket, nd.bucket + nd.count);
    }
    walk_.push_back(entry);
    k = nd.left != 0 ? nd.left : nd.next;
  }
  const int end = static_cast<int>(walk_.size());
  // A second pass is needed because a node's next lies later in the walk, so its entry index is
  // known only after the first pass.
  for (int k = 1; k != 0;) {
    const KdNode& nd = node(k);
    walk_[static_cast<size_t>(entryOf[static_cast<size_t>(k)])].skip =
        nd.next != 0 ? entryOf[static_cast<size_t>(nd.next)] : end;
    k = nd.left != 0 ? nd.left : nd.next;
  }
}

void KdTree::initNode(int k, int axis, const float* box, int next) {
  KdNode& nd = node(k);
  // Resets count, sums, children and bucket before setting the new values.
  nd = KdNode{};
  nd.axis = axis;
  nd.next = next;
  nd.number = k;
  std::memcpy(nd.box, box, sizeof nd.box);
  const float dx = box[1] - box[0];
  const float dy = box[3] - box[2];
  const float dz = box[5] - box[4];
  nd.radius = 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
}

void KdTree::insert(int point, const float* positions) {
  const float* p = positions + 4 * static_cast<size_t>(point);
  int k = 1;
  for (;;) {
    KdNode& nd = node(k);
    nd.sum[0] += p[0];
    nd.sum[1] += p[1];
    if (dims_ == 3) nd.sum[2] += p[2];
    ++nd.count;
    const float key = p[nd.axis];
    if (nd.left != 0) {
      // Keys equal to the split go left; the right child is the left child's next, as split sets
      // it.
      k = key > nd.split ? node(nd.left).next : nd.left;
      continue;
    }
    int slot = nd.count - 1;
    // Insertion sort keeps the bucket ordered along the leaf's axis: inserting x = 3 into 1, 5
    // gives 1, 3, 5.
    while (slot > 0 && coordinate(positions, nd.bucket[slot - 1], nd.axis) > key) {
      nd.bucket[slot] = nd.bucket[slot - 1];
      --slot;
    }
    nd.bucket[slot] = point;
    if (nd.count > kBucketLimit) split(k, positions);
    return;
  }
}

void KdTree::split(int k, const float* positions) {
  KdNode& nd = node(k);
  const int half = (kBucketLimit + 1) / 2;
  // half is 2, so the split is the second of the four: with x values 1, 2, 5, 7 it is 2, and the
  // left child gets 1, 2 and the right 5, 7, matching insert's rule that equal keys go left.
  nd.split = coordinate(positions, nd.bucket[half - 1], nd.axis);
  const int left = used_ + 1;
  const int right = used_ + 2;
  used_ += 2;
  // Child axes cycle x, y in two dimensions and x, y, z in three.
  const int childAxis = (nd.axis + 1) % dims_;
  float box[6];
  std::memcpy(box, nd.box, sizeof box);
  box[2 * nd.axis + 1] = nd.split;
  // Left's next is right and right's next is the parent's next, which gives the walk its order.
  initNode(left, childAxis, box, right);
  std::memcpy(box, nd.box, sizeof box);
  box[2 * nd.axis] = nd.split;
  initNode(right, childAxis, box, nd.next);
  nd.left = left;

  const int children[2] = {left, right};
  // Each child re-sorts its two points along the child axis and sums them itself, since initNode
  // zeroed it.
  for (int c = 0; c < 2; ++c) {
    KdNode& child = node(children[c]);
    for (int e = 0; e < half; ++e) {
      const int q = nd.bucket[c * half + e];
      int slot = e;
      while (slot > 0 &&
             coordinate(positions, child.bucket[slot - 1], childAxis) > coordinate(positions, q, childAxis)) {
        child.bucket[slot] = child.bucket[slot - 1];
        --slot;
      }
      child.bucket[slot] = q;
      child.sum[0] += coordinate(positions, q, 0);
      child.sum[1] += coordinate(positions, q, 1);
      if (dims_ == 3) child.sum[2] += coordinate(positions, q, 2);
    }
    child.count = half;
  }
}

void KdTree::repulsion(const float* positions, float r, float* displacements) const {
  repulsion(positions, r, displacements, 0, static_cast<int>(walkPoints_.size()));
}

void KdTree::repulsion(const float* positions, float r, float* displacements, int first, int last) const {
  const size_t end = walk_.size();
  for (int e = first; e < last; ++e) {
    const int i = walkPoints_[static_cast<size_t>(e)];
    const float* p = positions + 4 * static_cast<size_t>(i);
    float dx = 0.0f, dy = 0.0f, dz = 0.0f;
    for (size_t w = 0; w < end;) {
      const WalkNode& nd = walk_[w];
      const float vx = p[0] - nd.centre[0];
      const float vy = p[1] - nd.centre[1];
      const float vz = p[2] - nd.centre[2];
      const float squared = vx * vx + vy * vy + vz * vz;
      // squared > reach exactly when the distance exceeds the node's radius, so the square root is
      // taken only for far nodes.
      if (squared > nd.reach) {
        const float dist = std::sqrt(squared);
        // Magnitude count·r/dist² along the unit vector from the centre towards the point.
        const float f = nd.count * r / (dist * (dist * dist));
        dx += vx * f;
        dy += vy * f;
        dz += vz * f;
        w = static_cast<size_t>(nd.skip);
      } else if (nd.first >= 0) {
        const int* bucket = &walkPoints_[static_cast<size_t>(nd.first)];
        for (int b = 0; b < nd.points; ++b) {
          const int j = bucket[b];
          if (j == i) continue;
          const float* q = positions + 4 * static_cast<size_t>(j);
          const float ex = p[0] - q[0];
          const float ey = p[1] - q[1];
          const float ez = p[2] - q[2];
          // Coincident points give a length clamped to 1e-10 and a zero offset, so they add 0
          // instead of NaN.
          const float len = std::max(std::sqrt(ex * ex + ey * ey + ez * ez), 1e-10f);
          const float f = r / (len * len);
          dx += ex * f;
          dy += ey * f;
          dz += ez * f;
        }
        w = static_cast<size_t>(nd.skip);
      } else {
        // A near inner node is opened: its left child is the next entry.
        ++w;
      }
    }
    float* out = displacements + 3 * static_cast<size_t>(i);
    // Overwrites rather than adds, so displacements need no clearing and each call sets its whole
    // range.
    out[0] = dx;
    out[1] = dy;
    out[2] = dz;
  }
}
