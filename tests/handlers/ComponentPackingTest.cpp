/*
 * Checks packComponents, which lays out the connected components of an AdjacencyGraph in a flat
 * array of x, y, z per vertex. Each component moves as a whole and its z is centred on zero, and
 * the components end up at least gap apart in a compact block. A graph that has only one component
 * is left untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "handlers/layout/engine/ComponentPacking.h"

namespace {

struct Rect {
  float minX, minY, maxX, maxY;
};

// Takes vertex numbers into an array of three floats per vertex. The ±1e30 start values mean an
// empty list gives an inverted rectangle.
Rect boundsOf(const std::vector<float>& p, std::vector<int> vertices) {
  Rect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (int v : vertices) {
    r.minX = std::min(r.minX, p[3 * v]);
    r.maxX = std::max(r.maxX, p[3 * v]);
    r.minY = std::min(r.minY, p[3 * v + 1]);
    r.maxY = std::max(r.maxY, p[3 * v + 1]);
  }
  return r;
}

// Two triangles and a lone vertex, thousands of units apart.
const AdjacencyGraph kGraph = adjacencyFromPairs(7, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}});
const std::vector<float> kScattered{0,     0,    1, 2,    0,    2, 1,    3,    3,  // triangle of z mean 2
                                    5000,  5000, 0, 5004, 5000, 0, 5002, 5001, 0,  // wide triangle
                                    -9000, 300,  7};

TEST(ComponentPacking, ComponentsKeepTheirShapeAndLieGapApartNearTogether) {
  std::vector<float> packed = kScattered;
  const float gap = 2;
  packComponents(kGraph, packed.data(), gap);
  const std::vector<std::vector<int>> components{{0, 1, 2}, {3, 4, 5}, {6}};
  for (const auto& members : components)
    for (int v : members) {
      SCOPED_TRACE(v);
      const int first = members.front();
      // Only offsets from the component's first vertex are compared, so any translation passes,
      // while a rotation, scaling or mirror fails.
      EXPECT_FLOAT_EQ(packed[3 * v] - packed[3 * first], kScattered[3 * v] - kScattered[3 * first]);
      EXPECT_FLOAT_EQ(packed[3 * v + 1] - packed[3 * first + 1],
                      kScattered[3 * v + 1] - kScattered[3 * first + 1]);
    }
  // Vertices 0..2 start at z 1, 2 and 3 (mean 2), so after centring they must sum to zero. The
  // lone vertex 6 starts at z 7 and must end at 0.
  EXPECT_FLOAT_EQ(packed[2] + packed[5] + packed[8], 0.0f) << "z centred per component";
  EXPECT_FLOAT_EQ(packed[20], 0.0f);

  std::vector<Rect> boxes;
  for (const auto& members : components) boxes.push_back(boundsOf(packed, members));
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      const float apartX = std::max(boxes[b].minX - boxes[a].maxX, boxes[a].minX - boxes[b].maxX);
      const float apartY = std::max(boxes[b].minY - boxes[a].maxY, boxes[a].minY - boxes[b].maxY);
      // Two boxes may overlap along one axis if they are at least gap apart along the other. The
      // 1e-4 allows for float rounding.
      EXPECT_GE(std::max(apartX, apartY), gap - 1e-4f);
    }
  const Rect all = boundsOf(packed, {0, 1, 2, 3, 4, 5, 6});
  // The components span 4, 2 and 0 units in x and 1, 3 and 0 in y, so the packing fits within
  // these widths plus three gaps per axis.
  EXPECT_LE(all.maxX - all.minX, 4 + 2 + 0 + 3 * gap);
  EXPECT_LE(all.maxY - all.minY, 3 + 1 + 0 + 3 * gap);
}

TEST(ComponentPacking, AConnectedGraphStaysWhereItIs) {
  const AdjacencyGraph path = adjacencyFromPairs(3, {{0, 1}, {1, 2}});
  std::vector<float> positions{100, 5, 3, 104, 5, 3, 108, 9, 3};
  const std::vector<float> before = positions;
  packComponents(path, positions.data(), 2);
  // A single component is not z-centred either: all three z values stay 3.
  EXPECT_EQ(positions, before);
}

}  // namespace
