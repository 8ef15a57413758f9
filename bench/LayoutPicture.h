#pragma once
// Writes a layout as an SVG picture of its edges, fitted into a square.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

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
