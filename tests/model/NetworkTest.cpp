/*
 * Tests Network line storage and queries: incidence lists per vertex under filter codes, arc, edge
 * and loop counts, opposite endpoints, lines flagged as removed, default vertex properties, deep
 * cloning with two-mode data and labels, and seeded random coordinates. The incident helper
 * collects the range from incidentLines into a vector so that whole results can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Exceptions.h"
#include "model/Network.h"

namespace {
std::vector<int> incident(const Graph& g, int v, int filter) {
  std::vector<int> out;
  for (int line : g.incidentLines(v, filter)) out.push_back(line);
  return out;
}
}  // namespace

TEST(Network, IncidenceFilters) {
  Network n(2);
  n.addLine(1, 2, LINE_ARC, 0, 1.0);
  n.addLine(2, 1, LINE_EDGE, 0, 1.0);
  n.addLine(2, 1, LINE_ARC, 0, 1.0);
  struct Row {
    int v, filter;
    std::vector<int> lines;
  } rows[] = {
      {1, 0, {1, 2, 3}}, {1, 4, {1}}, {1, 1, {2, 3}}, {2, 5, {2}},
      {1, 2, {1, 2}},    {1, 3, {3}}, {2, 0, {1, 2, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "v=" << row.v << " filter=" << row.filter);
    EXPECT_EQ(incident(n, row.v, row.filter), row.lines);
  }
  EXPECT_EQ(n.arcCount(), 2);
  EXPECT_EQ(n.edgeCount(), 1);
  EXPECT_EQ(n.lineCount, 3);
  std::vector<int> arcs;
  // allLines with a kind yields only the lines of that kind, in index order.
  for (int line : n.allLines(LINE_ARC)) arcs.push_back(line);
  EXPECT_EQ(arcs, (std::vector<int>{1, 3}));
}

TEST(Network, LoopsAndOpposite) {
  Network n(3);
  int line = n.addLine(3, 3, LINE_EDGE, 0, 1.0);
  // A loop shows up twice in its vertex's incidence list, once for each end, yet loopCount counts
  // it once.
  EXPECT_EQ(incident(n, 3, 0), (std::vector<int>{line, line}));
  EXPECT_EQ(n.loopCount(), 1);
  // The opposite end of a loop is its own vertex.
  EXPECT_EQ(n.opposite(line, 3), 3);
  int arc = n.addLine(1, 2, LINE_ARC, 0, 1.0);
  EXPECT_EQ(n.opposite(arc, 1), 2);
  EXPECT_EQ(n.opposite(arc, 2), 1);
  try {
    // Vertex 5 is not an endpoint of the arc, so opposite throws.
    n.opposite(arc, 5);
    FAIL();
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "Network::opposite: Illegal line - not containing the vertex.");
  }
}

TEST(Network, RemovedLinesAreSkipped) {
  Network n(2);
  n.addLine(1, 2, LINE_EDGE, 0, 1.0);
  int removed = n.addLine(1, 2, LINE_EDGE, 0, 1.0);
  // Setting the LINE_REMOVED bit in kind hides the line from incidence lists and allLines while
  // its record stays in place.
  n.line(removed).kind |= LINE_REMOVED;
  EXPECT_EQ(incident(n, 1, 0), (std::vector<int>{1}));
  std::vector<int> all;
  for (int line : n.allLines()) all.push_back(line);
  EXPECT_EQ(all, (std::vector<int>{1}));
}

TEST(Network, NewNetworkAndClone) {
  Network n(3);
  // New vertices start with coordinate 0, size 1 and no label pool.
  EXPECT_EQ(n.x->element(3), 0.0f);
  EXPECT_EQ(n.vertexSize->element(2), 1.0f);
  EXPECT_EQ(n.labels, nullptr);
  EXPECT_EQ(n.lineCount, 0);

  Network two(10);
  two.twoMode = true;
  two.firstModeCount = 4;
  // Eleven label slots cover indices 0..10, so every one of the 10 vertices has a slot.
  two.labels.reset(new StringPool(11));
  two.labels->assign(5, "five");
  two.addLine(1, 5, LINE_EDGE, 2, 0.5);
  two.addLine(5, 7, LINE_ARC, 0, 2.0);
  two.x->element(5) = 3.5f;
  std::unique_ptr<Network> copy(static_cast<Network*>(two.clone()));
  EXPECT_TRUE(copy->twoMode);
  EXPECT_EQ(copy->firstModeCount, 4);
  // Expected 6 = 10 vertices minus the 4 in the first mode.
  EXPECT_EQ(copy->secondModeCount, 6);
  EXPECT_STREQ(copy->vertexLabel(5), "five");
  EXPECT_EQ(copy->x->element(5), 3.5f);
  EXPECT_EQ(copy->line(1).relation, 2);
  EXPECT_EQ(copy->line(2).weight, 2.0);
  EXPECT_EQ(incident(*copy, 5, 0), (std::vector<int>{1, 2}));
  // Changing the copy's coordinate leaves the source's value alone, so the clone owns its own
  // coordinate vector.
  copy->x->element(5) = 0.0f;
  EXPECT_EQ(two.x->element(5), 3.5f);

  // A plain Graph clones as a Graph and still reports type NETWORK.
  std::unique_ptr<Graph> g(static_cast<Graph*>(Graph(4).clone()));
  EXPECT_EQ(g->vertexCount, 4);
  EXPECT_EQ(g->getType(), ObjectType::NETWORK);
}

TEST(Network, RandomCoordinatesAreSeeded) {
  Network a(50), b(50);
  a.randomizeCoordinates();
  b.randomizeCoordinates();
  // Separate calls on same-sized networks give equal x and z, so randomizeCoordinates repeats its
  // sequence on each call. y must stay within -25..24.995 for these 50 vertices.
  for (int v = 1; v <= 50; ++v) {
    EXPECT_EQ(a.x->element(v), b.x->element(v));
    EXPECT_EQ(a.z->element(v), b.z->element(v));
    EXPECT_GE(a.y->element(v), -25.0f);
    EXPECT_LE(a.y->element(v), 24.995f);
  }
  Network empty(0);
  // With zero vertices the call must simply return.
  empty.randomizeCoordinates();
}
