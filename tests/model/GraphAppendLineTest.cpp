/*
 * Checks that loading lines into a Graph with appendLine and then one linkAppendedLines call gives
 * the same line records, incidence nodes and vertex heads as adding each line with addLine. Two
 * graphs receive the same random lines batch by batch. One graph adds every line directly. The
 * other switches between direct adds and appended batches. After each batch, expectSameState
 * compares the two graphs field by field, so appended lines are only compared once they have been
 * linked.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/Graph.h"

namespace {
// One drawn line, kept so that both graphs get identical values in identical order.
struct LineSpec {
  int from, to;
  uint32_t kind;
  int relation;
  double weight;
};

// Compares two graphs down to record order: the last index in both pools, the counters, every
// line's fields, each incidence node's line and next link, and each vertex head including vertex
// 0.
void expectSameState(const Graph& a, const Graph& b) {
  // Sizes are asserted first, so the loops below never index past the end of b's pools.
  ASSERT_EQ(a.lines.last(), b.lines.last());
  ASSERT_EQ(a.incidence.last(), b.incidence.last());
  EXPECT_EQ(a.lineCount, b.lineCount);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(a.kindCount[k], b.kindCount[k]);
  for (int i = 1; i <= a.lines.last(); ++i) {
    const Line &x = a.lines.record(i), &y = b.lines.record(i);
    ASSERT_TRUE(x.from == y.from && x.to == y.to && x.kind == y.kind && x.relation == y.relation &&
                x.weight == y.weight)
        << "line " << i;
  }
  for (int e = 1; e <= a.incidence.last(); ++e) {
    ASSERT_EQ(a.incidence.record(e).line, b.incidence.record(e).line) << "node " << e;
    ASSERT_EQ(a.incidence.record(e).next, b.incidence.record(e).next) << "node " << e;
  }
  for (int v = 0; v <= a.vertexCount; ++v)
    ASSERT_EQ(a.vertices[v].head, b.vertices[v].head) << "vertex " << v;
}
}  // namespace

TEST(GraphAppendLine, LinkingAppendedLinesEqualsAddLine) {
  const int n = 40;
  // A fixed seed of 5 keeps the random lines the same from run to run.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> vertex(1, n);
  // Batches: added one by one, appended, added, appended, appended (two links in a row), added.
  const struct {
    bool append;
    int count;
  } batches[] = {{false, 30}, {true, 70000}, {false, 5}, {true, 1}, {true, 200}, {false, 3}};
  Graph reference(n), bulk(n);
  for (const auto& batch : batches) {
    std::vector<LineSpec> specs;
    for (int i = 0; i < batch.count; ++i) {
      const int from = vertex(rng);
      // About one line in ten is a loop, because rng() % 10 == 0 reuses the from vertex as the to
      // vertex.
      const int to = rng() % 10 == 0 ? from : vertex(rng);  // some loops
      // Kind comes from the parity of rng(), relation is 0..2 and weight is 0..6.
      specs.push_back({from, to, rng() % 2 ? LINE_ARC : LINE_EDGE, int(rng() % 3), double(rng() % 7)});
    }
    for (const LineSpec& s : specs) {
      reference.addLine(s.from, s.to, s.kind, s.relation, s.weight);
      if (batch.append)
        bulk.appendLine(s.from, s.to, s.kind, s.relation, s.weight);
      else
        bulk.addLine(s.from, s.to, s.kind, s.relation, s.weight);
    }
    // Linking runs once per appended batch, so appended lines are compared only after they have
    // been linked.
    if (batch.append) bulk.linkAppendedLines();
    expectSameState(reference, bulk);
  }
  bulk.linkAppendedLines();  // nothing appended: no change
  expectSameState(reference, bulk);
}
