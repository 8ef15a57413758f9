#include "handlers/layout/engine/BarnesHutTree.h"

#include <algorithm>
#include <cmath>

void BarnesHutTree::build(const float* positions, int n) {
  order_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order_[i] = i;
  nodes_.clear();
  nodes_.reserve(static_cast<size_t>(2 * (n / kLeafSize + 1)));
  if (n > 0) buildNode(positions, 0, n);
  refit(positions);
  double sum = 0;
  int leaves = 0;
  for (const Node& nd : nodes_)
    if (nd.leaf) {
      sum += std::sqrt(nd.diagonal2);
      ++leaves;
    }
  leafDiagonal_ = leaves > 0 ? static_cast<float>(sum / leaves) : 0.0f;
}

void BarnesHutTree::buildNode(const float* positions, int begin, int end) {
  const int k = static_cast<int>(nodes_.size());
  nodes_.push_back(Node{{0, 0, 0}, 0, 0, 0, begin, end, end - begin <= kLeafSize});
  if (!nodes_[k].leaf) {
    float low[3] = {positions[3 * order_[begin]], positions[3 * order_[begin] + 1],
                    positions[3 * order_[begin] + 2]};
    float high[3] = {low[0], low[1], low[2]};
    for (int e = begin + 1; e < end; ++e)
      for (int a = 0; a < 3; ++a) {
        const float c = positions[3 * order_[e] + a];
        low[a] = std::min(low[a], c);
        high[a] = std::max(high[a], c);
      }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
      if (high[a] - low[a] > high[axis] - low[axis]) axis = a;
    const int middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end, [&](int a, int b) {
      const float ca = positions[3 * a + axis], cb = positions[3 * b + axis];
      return ca < cb || (ca == cb && a < b);
    });
    buildNode(positions, begin, middle);
    buildNode(positions, middle, end);
  }
  nodes_[k].skip = static_cast<int32_t>(nodes_.size());
}

void BarnesHutTree::refit(const float* positions) {
  points_.resize(3 * order_.size());
  for (size_t e = 0; e < order_.size(); ++e)
    std::copy_n(positions + 3 * static_cast<size_t>(order_[e]), 3, &points_[3 * e]);
  for (int k = static_cast<int>(nodes_.size()) - 1; k >= 0; --k) fitNode(k);
}

// Children are fitted before their parent: they follow it in the array.
void BarnesHutTree::fitNode(int k) {
  Node& nd = nodes_[k];
  double sum[3] = {0, 0, 0};
  float low[3], high[3];
  for (int e = nd.begin; e < nd.end; ++e)
    for (int a = 0; a < 3; ++a) {
      const float c = points_[3 * static_cast<size_t>(e) + a];
      sum[a] += c;
      low[a] = e == nd.begin ? c : std::min(low[a], c);
      high[a] = e == nd.begin ? c : std::max(high[a], c);
    }
  const float count = static_cast<float>(nd.end - nd.begin);
  nd.count = count;
  nd.diagonal2 = 0;
  for (int a = 0; a < 3; ++a) {
    nd.centre[a] = static_cast<float>(sum[a] / count);
    nd.diagonal2 += (high[a] - low[a]) * (high[a] - low[a]);
  }
}

void BarnesHutTree::addRepulsion(int i, const float* p, float theta, double force[3]) const {
  const float theta2 = theta * theta;
  float f[3] = {0, 0, 0};
  const int end = static_cast<int>(nodes_.size());
  for (int w = 0; w < end;) {
    const Node& nd = nodes_[w];
    const float vx = p[0] - nd.centre[0], vy = p[1] - nd.centre[1], vz = p[2] - nd.centre[2];
    const float d2 = vx * vx + vy * vy + vz * vz;
    if (nd.diagonal2 < theta2 * d2) {
      const float s = nd.count / d2;
      f[0] += s * vx;
      f[1] += s * vy;
      f[2] += s * vz;
      w = nd.skip;
    } else if (nd.leaf) {
      for (int e = nd.begin; e < nd.end; ++e) {
        const float* q = &points_[3 * static_cast<size_t>(e)];
        const float ex = p[0] - q[0], ey = p[1] - q[1], ez = p[2] - q[2];
        const float e2 = ex * ex + ey * ey + ez * ez;
        if (e2 <= 0.0f || order_[e] == i) continue;
        const float s = 1.0f / e2;
        f[0] += s * ex;
        f[1] += s * ey;
        f[2] += s * ez;
      }
      w = nd.skip;
    } else {
      ++w;
    }
  }
  for (int a = 0; a < 3; ++a) force[a] += f[a];
}
