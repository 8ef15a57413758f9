/*
 * Checks RandomNetworkGrower against draws from the C library's rand(): fixed seeds must give
 * known line counts, first grown lines and a checksum, and one seed is checked for the
 * ring-then-grow structure, connectivity and empty labels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "TestNetworks.h"
#include "handlers/parameters/engine/RandomNetworkGrower.h"

namespace {
// Sum over lines k of k * (1000 * from + to), modulo 2^61.
uint64_t lineChecksum(const Graph& g) {
  // Unsigned arithmetic wraps modulo 2^64 before the final reduction.
  uint64_t sum = 0;
  for (int k : g.allLines()) sum += uint64_t(k) * (1000u * uint64_t(g.line(k).from) + uint64_t(g.line(k).to));
  return sum % (uint64_t(1) << 61);
}

bool connected(const Graph& g) {
  // Vertices are numbered from 1, so seen has vertexCount + 1 entries with index 0 unused, and the
  // search starts at vertex 1.
  std::vector<bool> seen(static_cast<size_t>(g.vertexCount) + 1, false);
  std::vector<int> stack = {1};
  seen[1] = true;
  int reached = 1;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int line : g.incidentLines(v)) {
      const int u = g.opposite(line, v);
      if (!seen[static_cast<size_t>(u)]) {
        seen[static_cast<size_t>(u)] = true;
        ++reached;
        stack.push_back(u);
      }
    }
  }
  // Connected exactly when the depth-first search reaches every vertex.
  return reached == g.vertexCount;
}
}  // namespace

// Expected figures come from an independent script that replays the draws with the C library's rand().
TEST(RandomNetworkGrower, DrawOrderForFixedSeeds) {
  struct Row {
    unsigned seed;
    int lines;
    std::vector<LineSpec> firstGrown;
    uint64_t checksum;
  } rows[] = {
      {1,
       1760,
       {{11, 6, E, 0, 1.0}, {12, 10, E, 0, 1.0}, {13, 8, E, 0, 1.0}, {13, 10, E, 0, 1.0}},
       1036336093669u},
      {7,
       1747,
       {{11, 5, E, 0, 1.0}, {11, 7, E, 0, 1.0}, {12, 1, E, 0, 1.0}, {12, 2, E, 0, 1.0}},
       1020239417951u},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seed);
    // Seeding rand() before grow() fixes every draw, so the figures repeat.
    std::srand(row.seed);
    auto network = RandomNetworkGrower().grow();
    EXPECT_EQ(network->lineCount, row.lines);
    const std::vector<LineSpec> lines = linesOf(*network);
    EXPECT_EQ(std::vector<LineSpec>(lines.begin() + 10, lines.begin() + 14), row.firstGrown);
    EXPECT_EQ(lineChecksum(*network), row.checksum);
  }
}

TEST(RandomNetworkGrower, RingThenOneOrTwoEdgesToOlderVertices) {
  std::srand(12345);
  auto network = RandomNetworkGrower().grow();
  ASSERT_EQ(network->vertexCount, 1000);
  const std::vector<LineSpec> lines = linesOf(*network);
  // The first ten lines form a ring, 1-2, 2-3, up to 10-1.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(lines[static_cast<size_t>(i)], (LineSpec{i + 1, i == 9 ? 1 : i + 2, E, 0, 1.0}));
  std::vector<int> grownEdges(1001, 0);
  // Each later line joins a newer vertex to an older one, with from never decreasing, so the lines
  // of each vertex come together.
  for (size_t k = 10; k < lines.size(); ++k) {
    ASSERT_EQ(lines[k].kind, E);
    ASSERT_LT(lines[k].to, lines[k].from);
    if (k > 10) {
      ASSERT_LE(lines[k - 1].from, lines[k].from);
    }
    ++grownEdges[static_cast<size_t>(lines[k].from)];
  }
  for (int v = 11; v <= 1000; ++v)
    ASSERT_TRUE(grownEdges[static_cast<size_t>(v)] == 1 || grownEdges[static_cast<size_t>(v)] == 2) << v;
  // Ten ring lines plus one or two for each of the 990 later vertices gives 1000 to 1990 lines.
  EXPECT_GE(network->lineCount, 1000);
  EXPECT_LE(network->lineCount, 1990);
  EXPECT_TRUE(connected(*network));
  EXPECT_EQ(network->labels, nullptr);
  EXPECT_EQ(network->x->element(500), 0.0f);
}
