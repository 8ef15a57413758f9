#pragma once
// LFR-like test networks for benchmarks: power-law degrees (exponent 2.5,
// between 4 and 300, mean about 10), power-law community sizes (exponent 1.5,
// 20 to 500 vertices), 30% of every vertex's line ends leave its community.
// Stubs are matched at random; loops and parallel lines are dropped and the
// remaining components are tied to the largest one, so the network is connected.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "model/Network.h"

namespace lfr {

inline int powerLaw(std::mt19937_64& rng, double exponent, double low, double high) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  const double a = 1.0 - exponent;
  const double x = std::pow(std::pow(low, a) + u(rng) * (std::pow(high, a) - std::pow(low, a)), 1.0 / a);
  return static_cast<int>(std::lround(x));
}

inline int findRoot(std::vector<int>& parent, int v) {
  while (parent[static_cast<size_t>(v)] != v) {
    parent[static_cast<size_t>(v)] = parent[static_cast<size_t>(parent[static_cast<size_t>(v)])];
    v = parent[static_cast<size_t>(v)];
  }
  return v;
}

// Edge list (1-based vertices, sorted) of about targetEdges edges over targetEdges / 5 vertices.
inline std::vector<std::pair<int, int>> edges(long targetEdges, int& vertexCount, uint64_t seed = 42) {
  std::mt19937_64 rng(seed);
  const int n = static_cast<int>(targetEdges / 5);
  vertexCount = n;
  std::vector<int> degree(static_cast<size_t>(n) + 1);
  for (int v = 1; v <= n; ++v) degree[static_cast<size_t>(v)] = powerLaw(rng, 2.5, 4.2, 300.0);

  std::vector<std::vector<int>> internal;  // stubs per community
  std::vector<int> external;
  for (int v = 1; v <= n;) {
    const int size = std::min(powerLaw(rng, 1.5, 20.0, 500.0), n - v + 1);
    internal.emplace_back();
    for (int end = v + size; v < end; ++v) {
      const int d = degree[static_cast<size_t>(v)];
      const int in = static_cast<int>(std::lround(0.7 * d));
      internal.back().insert(internal.back().end(), static_cast<size_t>(in), v);
      external.insert(external.end(), static_cast<size_t>(d - in), v);
    }
  }
  std::vector<std::pair<int, int>> list;
  auto match = [&](std::vector<int>& stubs) {
    std::shuffle(stubs.begin(), stubs.end(), rng);
    for (size_t i = 0; i + 1 < stubs.size(); i += 2) {
      const int a = stubs[i], b = stubs[i + 1];
      if (a != b) list.emplace_back(std::min(a, b), std::max(a, b));
    }
    if (stubs.size() % 2 == 1) return stubs.back();
    return 0;
  };
  for (auto& stubs : internal) {
    const int left = match(stubs);
    if (left) external.push_back(left);
  }
  match(external);
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());

  std::vector<int> parent(static_cast<size_t>(n) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  for (const auto& e : list)
    parent[static_cast<size_t>(findRoot(parent, e.first))] = findRoot(parent, e.second);
  std::vector<int> size(static_cast<size_t>(n) + 1, 0);
  for (int v = 1; v <= n; ++v) ++size[static_cast<size_t>(findRoot(parent, v))];
  const int giant = static_cast<int>(std::max_element(size.begin() + 1, size.end()) - size.begin());
  std::vector<int> giantMembers;
  for (int v = 1; v <= n; ++v)
    if (findRoot(parent, v) == giant) giantMembers.push_back(v);
  std::uniform_int_distribution<size_t> pick(0, giantMembers.size() - 1);
  for (int v = 1; v <= n; ++v) {
    const int root = findRoot(parent, v);
    if (root == findRoot(parent, giant)) continue;
    const int w = giantMembers[pick(rng)];
    list.emplace_back(std::min(v, w), std::max(v, w));
    parent[static_cast<size_t>(root)] = findRoot(parent, giant);
  }
  std::sort(list.begin(), list.end());
  return list;
}

}  // namespace lfr
