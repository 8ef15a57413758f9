#include "handlers/layout/engine/BarnesHutTree.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numeric>

#include "handlers/layout/engine/ParallelRanges.h"

namespace {

// Leaves fitted per thread at least.
constexpr int kMinThreadLeaves = 256;
// Interactions are summed in kLanes independent lanes of a vector register; the
// lanes are added in a fixed order at the end. The lane count is fixed, so the
// processor's vector width changes the speed, never the sums.
constexpr int kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
// Squared distances are taken as at least this: coincident points, whose
// difference is 0, then add nothing, and no weight over it overflows.
constexpr float kLeastDistance2 = 1e-20f;
using Quad = BarnesHutTree::Quad;

Quad loadQuad(const float* from) {
  Quad quad;
  std::memcpy(&quad, from, sizeof quad);
  return quad;
}

// Squared distance from the point c (lanes 0-2; lane 3 is ignored) to the nearest
// point of the box [low, high].
float boxDistance2(Quad c, Quad low, Quad high) {
  const Quad zero = {0, 0, 0, 0};
  Quad below = low - c, above = c - high;
  below = below > zero ? below : zero;
  above = above > below ? above : below;
  above[3] = 0;
  above *= above;
  return (above[0] + above[1]) + above[2];
}

// Sets force[3k..3k+2] to the sum over the interactions of weight·(p − q)/|p − q|²
// for the k-th p of count points. kFlat when every z (of points and interactions) is
// the same: the z terms, all 0, are left out.
template <bool kFlat>
[[gnu::always_inline]] inline void sumInteractions(const float* points, int count,
                                                   const BarnesHutTree::Interactions& with, float* force) {
  const size_t size = with.weight.size();
  for (int k = 0; k < count; ++k) {
    const float* p = &points[3 * static_cast<size_t>(k)];
    const Lanes zero = {}, px = zero + p[0], py = zero + p[1], pz = zero + p[2];
    Lanes fx = zero, fy = zero, fz = zero;
    for (size_t j = 0; j < size; j += kLanes) {
      Lanes qx, qy, qz = zero, weight;
      std::memcpy(&qx, &with.x[j], sizeof qx);
      std::memcpy(&qy, &with.y[j], sizeof qy);
      if (!kFlat) std::memcpy(&qz, &with.z[j], sizeof qz);
      std::memcpy(&weight, &with.weight[j], sizeof weight);
      const Lanes dx = px - qx, dy = py - qy, dz = pz - qz;
      const Lanes d2 = kFlat ? dx * dx + dy * dy : dx * dx + dy * dy + dz * dz;
      const Lanes s = weight / (d2 > kLeastDistance2 ? d2 : kLeastDistance2);
      fx += s * dx;
      fy += s * dy;
      if (!kFlat) fz += s * dz;
    }
    float* out = force + 3 * static_cast<size_t>(k);
    out[0] = out[1] = out[2] = 0;
    for (int a = 0; a < kLanes; ++a) {
      out[0] += fx[a];
      out[1] += fy[a];
      out[2] += fz[a];
    }
  }
}

// One copy for processors with AVX2 and one for the rest, chosen when loaded; both
// compute the same sums (no fused multiply-add).
[[gnu::target_clones("avx2", "default")]] void sumSpatial(const float* points, int count,
                                                          const BarnesHutTree::Interactions& with,
                                                          float* force) {
  sumInteractions<false>(points, count, with, force);
}
[[gnu::target_clones("avx2", "default")]] void sumFlat(const float* points, int count,
                                                       const BarnesHutTree::Interactions& with,
                                                       float* force) {
  sumInteractions<true>(points, count, with, force);
}

}  // namespace

void BarnesHutTree::build(const float* positions, int n, int threads) {
  order_.resize(static_cast<size_t>(n));
  std::iota(order_.begin(), order_.end(), 0);
  if (n != laidOutFor_) {
    nodes_.clear();
    leaves_.clear();
    nodes_.reserve(static_cast<size_t>(2 * (n / kLeafSize + 1)));
    if (n > 0) layOut(0, n);
    boxes_.resize(nodes_.size());
    laidOutFor_ = n;
  }
  if (!nodes_.empty()) split(positions, 0, threads);
  refit(positions, threads);
  double sum = 0;
  for (int k : leaves_) sum += std::sqrt(nodes_[static_cast<size_t>(k)].diagonal2);
  leafDiagonal_ = leaves_.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(leaves_.size()));
}

// Appends the nodes of the subtree over order_[begin, end) and returns its root.
int BarnesHutTree::layOut(int begin, int end) {
  const int k = static_cast<int>(nodes_.size());
  nodes_.push_back(Node{{0, 0, 0}, 0, 0, 0, begin, end});
  if (isLeaf(nodes_.back())) {
    leaves_.push_back(k);
  } else {
    const int middle = begin + (end - begin) / 2;
    layOut(begin, middle);
    layOut(middle, end);
  }
  nodes_[static_cast<size_t>(k)].skip = static_cast<int32_t>(nodes_.size());
  return k;
}

// Orders the points of node k so that its left child holds those below the median
// of the longest side of their box, then splits the children the same way.
void BarnesHutTree::split(const float* positions, int k, int threads) {
  const Node& nd = nodes_[static_cast<size_t>(k)];
  if (isLeaf(nd)) return;
  const auto first = order_.begin() + nd.begin, last = order_.begin() + nd.end;
  float low[3], high[3];
  for (int a = 0; a < 3; ++a) low[a] = high[a] = positions[3 * static_cast<size_t>(*first) + a];
  for (auto e = first + 1; e != last; ++e)
    for (int a = 0; a < 3; ++a) {
      const float c = positions[3 * static_cast<size_t>(*e) + a];
      low[a] = std::min(low[a], c);
      high[a] = std::max(high[a], c);
    }
  int axis = 0;
  for (int a = 1; a < 3; ++a)
    if (high[a] - low[a] > high[axis] - low[axis]) axis = a;
  const int left = k + 1;
  const auto middle = order_.begin() + nodes_[static_cast<size_t>(left)].end;
  std::nth_element(first, middle, last, [&](int a, int b) {
    const float ca = positions[3 * static_cast<size_t>(a) + axis], cb = positions[3 * static_cast<size_t>(b) + axis];
    return ca < cb || (ca == cb && a < b);
  });
  const int right = nodes_[static_cast<size_t>(left)].skip;
  runBoth(
      threads > 1, [&] { split(positions, left, threads / 2); },
      [&] { split(positions, right, threads - threads / 2); });
}

void BarnesHutTree::refit(const float* positions, int threads) {
  points_.resize(3 * order_.size());
  forRanges(leafCount(), threads, kMinThreadLeaves, [&](int first, int last) {
    for (int l = first; l < last; ++l) {
      for (int e = leafBegin(l); e < leafEnd(l); ++e)
        std::copy_n(positions + 3 * static_cast<size_t>(order_[static_cast<size_t>(e)]), 3,
                    &points_[3 * static_cast<size_t>(e)]);
      fitLeaf(leaves_[static_cast<size_t>(l)]);
    }
  });
  for (int k = static_cast<int>(nodes_.size()) - 1; k >= 0; --k)
    if (!isLeaf(nodes_[static_cast<size_t>(k)])) mergeChildren(k);
}

void BarnesHutTree::fitLeaf(int k) {
  Node& nd = nodes_[static_cast<size_t>(k)];
  Box& box = boxes_[static_cast<size_t>(k)];
  double sum[3] = {0, 0, 0};
  for (int a = 0; a < 3; ++a) box.low[a] = box.high[a] = points_[3 * static_cast<size_t>(nd.begin) + a];
  for (int e = nd.begin; e < nd.end; ++e)
    for (int a = 0; a < 3; ++a) {
      const float c = points_[3 * static_cast<size_t>(e) + a];
      sum[a] += c;
      box.low[a] = std::min(box.low[a], c);
      box.high[a] = std::max(box.high[a], c);
    }
  nd.count = static_cast<float>(nd.end - nd.begin);
  nd.diagonal2 = 0;
  for (int a = 0; a < 3; ++a) {
    nd.centre[a] = static_cast<float>(sum[a] / nd.count);
    nd.diagonal2 += (box.high[a] - box.low[a]) * (box.high[a] - box.low[a]);
  }
}

// Children follow their parent in the array, so they are fitted first.
void BarnesHutTree::mergeChildren(int k) {
  const size_t left = static_cast<size_t>(k) + 1;
  const size_t right = static_cast<size_t>(nodes_[left].skip);
  Node& nd = nodes_[static_cast<size_t>(k)];
  const Node &a = nodes_[left], &b = nodes_[right];
  Box& box = boxes_[static_cast<size_t>(k)];
  nd.count = a.count + b.count;
  nd.diagonal2 = 0;
  for (int i = 0; i < 3; ++i) {
    nd.centre[i] = static_cast<float>((static_cast<double>(a.centre[i]) * a.count +
                                       static_cast<double>(b.centre[i]) * b.count) /
                                      nd.count);
    box.low[i] = std::min(boxes_[left].low[i], boxes_[right].low[i]);
    box.high[i] = std::max(boxes_[left].high[i], boxes_[right].high[i]);
    nd.diagonal2 += (box.high[i] - box.low[i]) * (box.high[i] - box.low[i]);
  }
}

// The node's centre in lanes 0-2 and its count in lane 3.
BarnesHutTree::Quad BarnesHutTree::centreAndCount(const Node& nd) {
  static_assert(offsetof(Node, count) == 3 * sizeof(float), "count follows the centre");
  return loadQuad(reinterpret_cast<const float*>(&nd));
}

void BarnesHutTree::leafRepulsion(int l, float theta, Interactions& scratch, float* force) const {
  const int leaf = leaves_[static_cast<size_t>(l)];
  const Box& box = boxes_[static_cast<size_t>(leaf)];
  const Quad low = {box.low[0], box.low[1], box.low[2], 0}, high = {box.high[0], box.high[1], box.high[2], 0};
  const float theta2 = theta * theta;
  auto add = [&](const float* at, float weight) {
    scratch.x.push_back(at[0]);
    scratch.y.push_back(at[1]);
    scratch.z.push_back(at[2]);
    scratch.weight.push_back(weight);
  };
  scratch.x.clear();
  scratch.y.clear();
  scratch.z.clear();
  scratch.weight.clear();
  const int end = static_cast<int>(nodes_.size());
  for (int w = 0; w < end;) {
    const Node& nd = nodes_[static_cast<size_t>(w)];
    if (nd.diagonal2 < theta2 * boxDistance2(centreAndCount(nd), low, high)) {
      add(nd.centre, nd.count);
      w = nd.skip;
    } else if (isLeaf(nd)) {
      for (int e = nd.begin; e < nd.end; ++e) add(&points_[3 * static_cast<size_t>(e)], 1.0f);
      w = nd.skip;
    } else {
      ++w;
    }
  }
  const float none[3] = {0, 0, 0};
  while (scratch.weight.size() % kLanes != 0) add(none, 0.0f);
  const Node& nd = nodes_[static_cast<size_t>(leaf)];
  const float* points = &points_[3 * static_cast<size_t>(nd.begin)];
  const Box& all = boxes_.front();
  if (all.low[2] == all.high[2])
    sumFlat(points, nd.end - nd.begin, scratch, force);
  else
    sumSpatial(points, nd.end - nd.begin, scratch, force);
}
