/*
 * Builds undirected edge lists with 1-based vertices for a layout benchmark. EdgeCollector drops
 * loops and repeated pairs by packing each unordered pair into one 64-bit key, and each generator
 * feeds it pairs before taking the finished EdgeList. generateGraph picks a grid, a random
 * geometric graph or a community graph by kind, and any other kind gives the community graph. The
 * random graphs depend only on n and the seed.
 */
#pragma once
// Generated test graphs for the layout benchmark: simple undirected graphs with
// vertices 1..n, deterministic for a seed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// n is the vertex count; edges holds each pair once, in the orientation first added.
struct EdgeList {
  int n = 0;
  std::vector<std::pair<int, int>> edges;
};

class EdgeCollector {
 public:
  explicit EdgeCollector(int n) { list_.n = n; }
  // Adds u-v unless it is a loop or already present.
  void add(int u, int v) {
    if (u == v) return;
    // Smaller id in the high 32 bits and larger in the low, so 3-7 and 7-3 both give (3 << 32) |
    // 7.
    const uint64_t key = (uint64_t(std::min(u, v)) << 32) | uint64_t(std::max(u, v));
    if (seen_.insert(key).second) list_.edges.emplace_back(u, v);
  }
  // Moves the list out, leaving the collector's list moved-from.
  EdgeList take() { return std::move(list_); }

 private:
  EdgeList list_;
  std::unordered_set<uint64_t> seen_;
};

// Square grid with about n vertices.
inline EdgeList gridGraph(int n) {
  // side is round(sqrt(n)), at least 1, and the graph has side squared vertices: n = 10 gives side
  // 3 and 9 vertices; n = 0 gives one vertex and no edges.
  const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(double(n)))));
  EdgeCollector edges(side * side);
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      // Row-major ids from 1; each vertex links right and down, so each grid edge is added once.
      const int v = r * side + c + 1;
      if (c + 1 < side) edges.add(v, v + 1);
      if (r + 1 < side) edges.add(v, v + side);
    }
  return edges.take();
}

// Random geometric graph in the unit square with mean degree about 8.
inline EdgeList geometricGraph(int n, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = unit(random), y[i] = unit(random);
  // pi r^2 n = 8 puts about 8 points within r of a point, less near the border: for n = 1000, r is
  // about 0.0505.
  const double radius = std::sqrt(8.0 / (M_PI * n));
  // Cells are at least r wide, so every point within r lies in the 3 x 3 cell block around a
  // point; r of 0.0505 gives 19 cells.
  const int cells = std::max(1, static_cast<int>(1.0 / radius));
  std::vector<std::vector<int>> grid(static_cast<size_t>(cells) * cells);
  // min clamps a coordinate that maps past the end into the last cell.
  auto cellOf = [&](double c) { return std::min(cells - 1, static_cast<int>(c * cells)); };
  for (int i = 0; i < n; ++i) grid[size_t(cellOf(y[i])) * cells + cellOf(x[i])].push_back(i);
  EdgeCollector edges(n);
  for (int i = 0; i < n; ++i) {
    const int cx = cellOf(x[i]), cy = cellOf(y[i]);
    for (int gy = std::max(0, cy - 1); gy <= std::min(cells - 1, cy + 1); ++gy)
      for (int gx = std::max(0, cx - 1); gx <= std::min(cells - 1, cx + 1); ++gx)
        for (int j : grid[size_t(gy) * cells + gx])
          if (j > i && std::hypot(x[i] - x[j], y[i] - y[j]) <= radius) edges.add(i + 1, j + 1);
  }
  return edges.take();
}

// LFR-like benchmark graph: power-law degrees (exponent 2.5, 4..50) and community
// sizes (exponent 1.5, 20..200), mixing 0.2, wired by configuration models.
inline EdgeList lfrLikeGraph(int n, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto powerLaw = [&](double exponent, double low, double high) {
    const double a = std::pow(low, 1 - exponent), b = std::pow(high, 1 - exponent);
    // Inverse-transform sampling of a density proportional to x^-exponent on [low, high].
    return std::pow(a + (b - a) * unit(random), 1 / (1 - exponent));
  };
  std::vector<int> community(n);
  std::vector<std::vector<int>> members;
  for (int v = 0; v < n;) {
    // The last community is cut to the vertices left, so it may have fewer than 20.
    const int size = std::min(n - v, static_cast<int>(powerLaw(1.5, 20, 200)));
    members.emplace_back();
    for (int k = 0; k < size; ++k, ++v) {
      community[v] = static_cast<int>(members.size()) - 1;
      members.back().push_back(v);
    }
  }
  const double mixing = 0.2;
  std::vector<int> outside;
  EdgeCollector edges(n);
  for (const auto& group : members) {
    std::vector<int> inside;
    for (int v : group) {
      const int degree = static_cast<int>(powerLaw(2.5, 4, 50));
      // (1 - mixing) of the degree goes inside, capped at the group size minus one: degree 10
      // gives 8 internal and 2 external stubs.
      const int internal =
          std::min(static_cast<int>(group.size()) - 1, static_cast<int>(std::lround((1 - mixing) * degree)));
      inside.insert(inside.end(), internal, v);
      outside.insert(outside.end(), degree - internal, v);
    }
    std::shuffle(inside.begin(), inside.end(), random);
    // Shuffled stubs are paired two by two. An odd one is dropped, and the collector discards
    // loops and repeats, so realised degrees can fall below the drawn ones.
    for (size_t k = 0; k + 1 < inside.size(); k += 2) edges.add(inside[k] + 1, inside[k + 1] + 1);
  }
  std::shuffle(outside.begin(), outside.end(), random);
  for (size_t k = 0; k + 1 < outside.size(); k += 2)
    if (community[outside[k]] != community[outside[k + 1]]) edges.add(outside[k] + 1, outside[k + 1] + 1);
  return edges.take();
}

inline EdgeList generateGraph(const std::string& kind, int n, unsigned seed) {
  if (kind == "grid") return gridGraph(n);
  if (kind == "rgg") return geometricGraph(n, seed);
  return lfrLikeGraph(n, seed);
}
