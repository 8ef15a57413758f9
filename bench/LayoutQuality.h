#pragma once
// Quality of a layout against its graph: normalised stress over BFS distances from
// sampled sources, and neighbourhood preservation of every vertex.
#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "LayoutGraphs.h"
#include "NearestPoints.h"

// Positions of vertices 0..n-1 (x, y, z).
using Layout = std::vector<std::array<double, 3>>;

class LayoutQuality {
 public:
  LayoutQuality(const EdgeList& graph, int sources, unsigned seed) : n_(graph.n) {
    adjacency_.resize(n_);
    for (const auto& [u, v] : graph.edges) {
      adjacency_[u - 1].push_back(v - 1);
      adjacency_[v - 1].push_back(u - 1);
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> vertex(0, n_ - 1);
    for (int s = 0; s < sources; ++s) bfs(vertex(random));
  }

  // min over scale a of the mean of ((a * layout distance - graph distance) / graph distance)^2.
  double normalisedStress(const Layout& layout) const {
    double sumRatio = 0, sumRatio2 = 0;
    for (const auto& [s, v, d] : pairs_) {
      const double ratio = distance(layout, s, v) / d;
      sumRatio += ratio;
      sumRatio2 += ratio * ratio;
    }
    const double scale = sumRatio2 > 0 ? sumRatio / sumRatio2 : 0;
    double stress = 0;
    for (const auto& [s, v, d] : pairs_) {
      const double r = (scale * distance(layout, s, v) - d) / d;
      stress += r * r;
    }
    return pairs_.empty() ? 0 : stress / pairs_.size();
  }

  // Mean over the vertices with neighbours of the share of their graph neighbours
  // among their deg(v) nearest vertices in the layout.
  double neighbourhoodPreservation(const Layout& layout) const {
    const NearestPoints nearest(layout);
    double total = 0;
    int counted = 0;
    for (int v = 0; v < n_; ++v) {
      const std::vector<int>& neighbours = adjacency_[v];
      if (neighbours.empty()) continue;
      int hits = 0;
      for (int u : nearest.nearest(v, neighbours.size()))
        hits += std::find(neighbours.begin(), neighbours.end(), u) != neighbours.end();
      total += double(hits) / neighbours.size();
      ++counted;
    }
    return counted == 0 ? 0 : total / counted;
  }

 private:
  static double distance(const Layout& layout, int a, int b) {
    const auto& p = layout[a];
    const auto& q = layout[b];
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
  }

  void bfs(int source) {
    std::vector<int> depth(n_, -1);
    std::queue<int> queue;
    depth[source] = 0;
    queue.push(source);
    while (!queue.empty()) {
      const int u = queue.front();
      queue.pop();
      for (int w : adjacency_[u])
        if (depth[w] < 0) {
          depth[w] = depth[u] + 1;
          queue.push(w);
          pairs_.push_back({source, w, double(depth[w])});
        }
    }
  }

  struct Pair {
    int source, target;
    double graphDistance;
  };
  int n_;
  std::vector<std::vector<int>> adjacency_;
  std::vector<Pair> pairs_;
};
