#pragma once
// Writes a layout as an SVG picture of its edges, fitted into a square.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "LayoutGraphs.h"
#include "LayoutQuality.h"

inline void writeLayoutSvg(const std::string& path, const EdgeList& graph, const Layout& layout) {
  constexpr double kSide = 1000, kMargin = 10;
  double low[2] = {HUGE_VAL, HUGE_VAL}, high[2] = {-HUGE_VAL, -HUGE_VAL};
  for (const auto& p : layout)
    for (int a = 0; a < 2; ++a) low[a] = std::min(low[a], p[a]), high[a] = std::max(high[a], p[a]);
  const double span = std::max({high[0] - low[0], high[1] - low[1], 1e-12});
  const double scale = (kSide - 2 * kMargin) / span;
  std::ofstream out(path);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSide << "\" height=\"" << kSide
      << "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<g stroke=\"black\" stroke-width=\"" << (graph.n > 20000 ? 0.2 : 0.5) << "\">\n";
  out.precision(5);
  for (const auto& [u, v] : graph.edges) {
    const auto& p = layout[u - 1];
    const auto& q = layout[v - 1];
    out << "<line x1=\"" << kMargin + (p[0] - low[0]) * scale << "\" y1=\"" << kMargin + (p[1] - low[1]) * scale
        << "\" x2=\"" << kMargin + (q[0] - low[0]) * scale << "\" y2=\"" << kMargin + (q[1] - low[1]) * scale
        << "\"/>\n";
  }
  out << "</g>\n</svg>\n";
}

// Writes a layout as a grey-scale raster (binary PGM, kSide pixels square) of its
// edges: every edge darkens the pixels it crosses, so dense regions come out black
// and folds show as dark seams. Quick to write and to view for millions of edges.
inline void writeLayoutPgm(const std::string& path, const EdgeList& graph, const Layout& layout) {
  constexpr int kSide = 2000, kMargin = 10;
  double low[2] = {HUGE_VAL, HUGE_VAL}, high[2] = {-HUGE_VAL, -HUGE_VAL};
  for (const auto& p : layout)
    for (int a = 0; a < 2; ++a) low[a] = std::min(low[a], p[a]), high[a] = std::max(high[a], p[a]);
  const double scale = (kSide - 2 * kMargin - 1) / std::max({high[0] - low[0], high[1] - low[1], 1e-12});
  std::vector<int> ink(static_cast<size_t>(kSide) * kSide, 0);
  for (const auto& [u, v] : graph.edges) {
    const auto& p = layout[u - 1];
    const auto& q = layout[v - 1];
    const double x0 = kMargin + (p[0] - low[0]) * scale, y0 = kMargin + (p[1] - low[1]) * scale;
    const double x1 = kMargin + (q[0] - low[0]) * scale, y1 = kMargin + (q[1] - low[1]) * scale;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
    for (int s = 0; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      ++ink[static_cast<size_t>(std::lround(y0 + t * (y1 - y0))) * kSide + static_cast<size_t>(std::lround(x0 + t * (x1 - x0)))];
    }
  }
  std::ofstream out(path, std::ios::binary);
  out << "P5\n" << kSide << " " << kSide << "\n255\n";
  for (int count : ink) out.put(static_cast<char>(255 - std::min(255, 48 * count)));
}
