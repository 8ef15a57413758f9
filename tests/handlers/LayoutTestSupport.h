#pragma once
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "io/ProgramRoot.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "tests/handlers/TestNetworks.h"

namespace layout_test {

// The kernel under the program root: the build copies it next to the test executable.
inline std::string kernelPath() { return toNarrow(ProgramRoot::fromEnvironment()) + "/CL/repulsion.cl"; }

// n points with 4 floats each, uniform in [-scale, scale]; z is 0 in two dimensions.
inline std::vector<float> randomPositions(int n, int dims, unsigned seed, float scale = 50.0f) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> coordinate(-scale, scale);
  std::vector<float> positions(4 * static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i)
    for (int a = 0; a < dims; ++a) positions[4 * static_cast<size_t>(i) + a] = coordinate(generator);
  return positions;
}

// A rows x columns grid, vertices numbered row by row.
inline std::unique_ptr<Network> grid(int rows, int columns) {
  std::vector<std::pair<int, int>> edges;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const int v = r * columns + c + 1;
      if (c + 1 < columns) edges.emplace_back(v, v + 1);
      if (r + 1 < rows) edges.emplace_back(v, v + columns);
    }
  return edgeNetwork(rows * columns, edges);
}

}  // namespace layout_test
