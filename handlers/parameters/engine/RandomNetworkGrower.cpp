/*
 * Grows a network by random walks. A ring of kRingSize vertices is the seed. Each further vertex
 * starts a walk at a random earlier vertex, then joins the vertex where the walk stops and a
 * second one reached from it by a short extra walk. All randomness comes from rand(), so the
 * caller's seeding fixes the result.
 */
#include "handlers/parameters/engine/RandomNetworkGrower.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

std::unique_ptr<Network> RandomNetworkGrower::grow() {
  network_ = std::make_unique<Network>(kVertexCount);
  for (int i = 1; i < kRingSize; ++i) network_->addLine(i, i + 1, LINE_EDGE, 0, 1.0);
  network_->addLine(kRingSize, 1, LINE_EDGE, 0, 1.0);

  std::vector<double> flag(kVertexCount + 1, 0.0);
  // rand() % 100 > 80 holds for 19 of the 100 remainders, so about a fifth of the vertices are
  // flagged.
  for (int i = 1; i <= kVertexCount; ++i) flag[static_cast<size_t>(i)] = std::rand() % 100 > 80 ? 1.0 : 0.0;

  for (int m = kRingSize; m < kVertexCount; ++m) {
    const int v = m + 1;
    const int s = std::rand() % m + 1;
    const int w = walk(s, 10);
    const int t = std::rand() % 1000;
    // t / 1000 lies in [0, 0.999], so a flagged w always takes one step and an unflagged one
    // always takes two.
    const int u = t / 1000.0 < flag[static_cast<size_t>(w)] ? walk(w, 1) : walk(w, 2);
    network_->addLine(v, std::min(w, u), LINE_EDGE, 0, 1.0);
    // Two steps can return to w, and then only one edge is added.
    if (u != w) network_->addLine(v, std::max(w, u), LINE_EDGE, 0, 1.0);
  }
  return std::move(network_);
}

int RandomNetworkGrower::walk(int a, int steps) const {
  for (int step = 0; step < steps; ++step) {
    // Every vertex walked from has a line: the ring links its vertices and each added vertex gets
    // at least one edge, so count is never 0.
    const auto lines = network_->incidentLines(a, ALL_LINES);
    int count = 0;
    for (auto it = lines.begin(); it != lines.end(); ++it) ++count;
    auto chosen = lines.begin();
    // Picks a line uniformly by stepping r places into the incident range.
    for (int r = std::rand() % count; r > 0; --r) ++chosen;
    a = network_->opposite(*chosen, a);
  }
  return a;
}
