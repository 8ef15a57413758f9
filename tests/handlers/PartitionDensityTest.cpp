/*
 * These tests check partition density of link partitions and PartitionDensityProfile, which gives
 * one density per dissimilarity threshold of a hierarchy tree. partitionDensity is checked against
 * values computed by hand. Each profile test builds a tree, from the engines, from networks of
 * several parts or at random. It then compares every profile entry with partitionDensity of a
 * DissimilarityCut at that threshold. Rejected inputs and leaves that the root does not reach are
 * checked separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "handlers/linkclustering/engine/LinkClusteringKW.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "tests/handlers/HierarchyFixtures.h"
#include "tests/handlers/LinkClusteringNetworks.h"
#include "tests/handlers/TestNetworks.h"

namespace {

// Entries set to NaN stand for missing dissimilarities.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A connected random network: a random spanning tree, then random extra edges.
std::unique_ptr<Network> randomConnected(std::mt19937& rng, int n, int m) {
  // Each vertex from 2 on links to a random earlier vertex, so the first n - 1 edges connect all n
  // vertices. Extra edges skip loops but may repeat a pair. If m < n - 1, the tree edges are still
  // all kept.
  EdgeList edges;
  for (int v = 2; v <= n; ++v) edges.emplace_back(std::uniform_int_distribution<int>(1, v - 1)(rng), v);
  std::uniform_int_distribution<int> vertex(1, n);
  while (static_cast<int>(edges.size()) < m) {
    const int a = vertex(rng), b = vertex(rng);
    if (a != b) edges.emplace_back(a, b);
  }
  // Shuffling keeps the tree edges from always being the first lines.
  std::shuffle(edges.begin(), edges.end(), rng);
  return edgeNetwork(n, edges);
}

// A random binary merge tree over n leaves.
std::unique_ptr<LinkHierarchy> randomTree(std::mt19937& rng, int n) {
  // Node i is at index i - 1. Each merge n+1..2n-1 takes two open nodes at random and becomes open
  // itself, so the last merge's entry stays 0. Each merge removes two open nodes and adds one, so
  // at least two stay open for every pick whenever n >= 2.
  std::vector<int> parents(static_cast<size_t>(2 * n - 1), 0);
  std::vector<int> open;
  for (int i = 1; i <= n; ++i) open.push_back(i);
  for (int node = n + 1; node <= 2 * n - 1; ++node) {
    for (int k = 0; k < 2; ++k) {
      const size_t pick = std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng);
      parents[static_cast<size_t>(open[pick] - 1)] = node;
      open.erase(open.begin() + static_cast<long>(pick));
    }
    open.push_back(node);
  }
  return linkHierarchy(n, parents);
}

// The profile against one dissimilarity cut and one density per threshold.
void expectProfileMatchesCuts(const LinkHierarchy& hierarchy, const VectorDouble& d, const Graph& g) {
  HierarchyTree tree(hierarchy);
  auto profile = PartitionDensityProfile(tree, d, g).run();
  // The profile must have one entry per dissimilarity, even when the vector is longer than the
  // tree's merges.
  ASSERT_EQ(profile->size(), d.size());
  DissimilarityCut cut(tree, d);
  for (int i = 1; i <= d.size(); ++i) {
    const double expected = partitionDensity(*cut.cut(d[i]), g);
    const double actual = (*profile)[i];
    // NaN and infinite densities are compared by kind, because EXPECT_NEAR cannot handle them; an
    // infinity must match exactly, sign included.
    if (std::isnan(expected) || std::isinf(expected)) {
      EXPECT_EQ(std::isnan(actual), std::isnan(expected)) << "threshold " << i;
      if (!std::isnan(expected)) {
        EXPECT_EQ(actual, expected) << "threshold " << i;
      }
      continue;
    }
    // The tolerance is 1e-12 of the value's magnitude, but never below 1e-12.
    EXPECT_NEAR(actual, expected, 1e-12 * std::max({1.0, std::fabs(expected)})) << "threshold " << i;
  }
}

}  // namespace

// Values from the definition of link-community partition density (Ahn et al. 2010).
TEST(PartitionDensity, HandComputedValues) {
  const EdgeList triangle = {{1, 2}, {2, 3}, {1, 3}};
  const EdgeList trianglePendant = {{1, 2}, {2, 3}, {1, 3}, {3, 4}};
  const EdgeList k4 = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  const EdgeList bowtie = {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}};
  struct Case {
    const char* name;
    int vertices;
    EdgeList edges;
    std::vector<int> partition;
    double density;
  };
  // A partition gives one cluster number per edge, in the order of the edge list.
  const Case cases[] = {
      {"triangle, one cluster: 1.5 * 2/3", 3, triangle, {1, 1, 1}, 1.0},
      {"every edge alone", 3, triangle, {1, 2, 3}, 0.0},
      {"K4, one cluster: 3 * 2/6", 4, k4, {1, 1, 1, 1, 1, 1}, 1.0},
      {"triangle and pendant apart: 1.5 * 2/4", 4, trianglePendant, {1, 1, 1, 2}, 0.75},
      {"triangle and pendant together: (4/6) * 2/4", 4, trianglePendant, {1, 1, 1, 1}, 1.0 / 3.0},
      {"path of three edges", 4, {{1, 2}, {2, 3}, {3, 4}}, {1, 1, 1}, 0.0},
      {"bowtie as two triangles", 5, bowtie, {1, 1, 1, 2, 2, 2}, 1.0},
      {"bowtie as one cluster: 1 * 2/6", 5, bowtie, {1, 1, 1, 1, 1, 1}, 1.0 / 3.0},
      {"disconnected cluster: (-2/6) * 2/2", 4, {{1, 2}, {3, 4}}, {1, 1}, -1.0 / 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(partitionDensity(*partitionOf(c.partition), *edgeNetwork(c.vertices, c.edges)),
                     c.density);
  }
}

TEST(PartitionDensityProfile, MatchesOneCutPerThresholdOnEngineTrees) {
  // A fixed seed makes every network, keyword list and tree the same on each run. Rounds 0 to 2
  // are small and 3 to 5 large, and round % 3 picks the engine, so each engine runs once at each
  // size.
  std::mt19937 rng(11);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int n = round < 3 ? 12 : 60;
    auto net = randomConnected(rng, n, round < 3 ? 30 : 400);
    std::vector<std::vector<int>> kw(static_cast<size_t>(n));
    // Each vertex gets each of the 4 keywords with a chance of about one in three.
    for (auto& list : kw)
      for (int w = 1; w <= 4; ++w)
        if (rng() % 3 == 0) list.push_back(w);
    auto keywords = keywordNetwork(n, 4, kw);
    const int m = net->edgeCount();
    LinkHierarchy h(m);
    VectorDouble d(m - 1);
    switch (round % 3) {
      case 0:
        LinkClusteringTrivial().run(*net, h, d);
        break;
      case 1:
        LinkClusteringKW().runWithKeywords(*net, *keywords, h, d);
        break;
      default:
        LinkClusteringKey().runWithKeywords(*net, *keywords, h, d);
        break;
    }
    // Thresholds 1, 8, 15 and so on become missing.
    for (int i = 1; i <= d.size(); i += 7) d[i] = NaN;
    expectProfileMatchesCuts(h, d, *net);
  }
}

// Networks of several parts: the engines join the parts' roots above every
// merge inside them.
TEST(PartitionDensityProfile, MatchesOneCutPerThresholdOnTreesOfSeveralParts) {
  std::mt19937 rng(5);
  for (int parts = 2; parts <= 4; ++parts) {
    SCOPED_TRACE(std::to_string(parts) + " parts");
    EdgeList edges;
    int vertices = 0;
    for (int p = 0; p < parts; ++p) {
      // Each part's vertices are shifted by 10 per earlier part, so the parts share no vertex.
      auto part = randomConnected(rng, 10, 20);
      for (int line : part->allLines())
        edges.emplace_back(part->line(line).from + vertices, part->line(line).to + vertices);
      vertices += 10;
    }
    std::shuffle(edges.begin(), edges.end(), rng);
    // The extra vertex has no line.
    auto net = edgeNetwork(vertices + 1, edges);
    const int m = net->edgeCount();
    LinkHierarchy h(m);
    VectorDouble d(m - 1);
    LinkClusteringTrivial().run(*net, h, d);
    expectProfileMatchesCuts(h, d, *net);
  }
}

// Random trees with tied and missing dissimilarities, networks with loops and
// with fewer edges than leaves, and a vector longer than the tree's merges.
TEST(PartitionDensityProfile, MatchesOneCutPerThresholdOnRandomTrees) {
  std::mt19937 rng(3);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // 5 to 84 leaves. Every fourth round the vector gets three entries more than the tree's
    // merges.
    const int leaves = 5 + static_cast<int>(rng() % 80);
    auto h = randomTree(rng, leaves);
    const int entries = leaves - 1 + (round % 4 == 0 ? 3 : 0);
    VectorDouble d(entries);
    // Values are multiples of 0.1 from 0 to 0.5, so ties are frequent, and about one entry in nine
    // is NaN.
    for (int i = 1; i <= entries; ++i) d[i] = rng() % 9 == 0 ? NaN : 0.1 * double(rng() % 6);
    const int vertices = 2 + static_cast<int>(rng() % 30);
    // Up to two edges fewer than leaves; a and b may coincide, so loops can also appear at random.
    const int edges = leaves - static_cast<int>(rng() % 3);
    EdgeList list;
    std::uniform_int_distribution<int> vertex(1, vertices);
    for (int k = 0; k < edges; ++k) {
      const int a = vertex(rng);
      list.emplace_back(a, vertex(rng));
    }
    // list[2] always exists, since at least 5 - 2 = 3 edges are drawn.
    if (round % 5 == 0) list[2].second = list[2].first;  // a loop: its cluster term is infinite
    expectProfileMatchesCuts(*h, d, *edgeNetwork(vertices, list));
  }
}

TEST(PartitionDensityProfile, RejectsInputsThatDoNotFit) {
  // Three leaves: leaves 1 and 2 merge into node 4, and leaf 3 joins in root node 5.
  auto h = linkHierarchy(3, {4, 4, 5, 5, 0});
  HierarchyTree tree(*h);
  auto fourEdges = edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
  auto threeEdges = edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}});
  auto two = vectorOf<VectorDouble>(std::vector<double>{0.1, 0.2});
  auto one = vectorOf<VectorDouble>(std::vector<double>{0.1});
  struct Case {
    const char* name;
    const VectorDouble& d;
    const Graph& g;
    const char* message;
  };
  // The first case has 4 edges for 3 leaves; the second has 1 dissimilarity for 2 merges.
  const Case cases[] = {
      {"more edges than leaves", *two, *fourEdges,
       "The network has 4 edges but the hierarchy tree only 3 leaves."},
      {"fewer dissimilarities than merges", *one, *threeEdges,
       "The dissimilarity vector has 1 entries but the hierarchy tree has 2 merges."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      PartitionDensityProfile(tree, c.d, c.g).run();
      ADD_FAILURE() << "no exception";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Leaf 4 hangs below node 6, which the root does not reach: the cut leaves it in
// cluster 0, and the profile counts that cluster the same way.
TEST(PartitionDensityProfile, LeavesTheRootDoesNotReachShareClusterZero) {
  // Leaves 1 and 2 go under node 5, leaf 3 and node 5 under node 7. Nodes 6 and 7 both have parent
  // 0.
  auto h = linkHierarchy(4, {5, 5, 7, 6, 7, 0, 0});
  auto d = vectorOf<VectorDouble>(std::vector<double>{0.1, 0.2, 0.3});
  auto g = edgeNetwork(5, {{1, 2}, {2, 3}, {4, 5}, {5, 1}});
  HierarchyTree tree(*h);
  // At 0.0 no merge applies, so leaves 1 to 3 each get their own cluster, and leaf 4 gets 0.
  EXPECT_EQ(valuesOf(*DissimilarityCut(tree, *d).cut(0.0)), (std::vector<int>{1, 2, 3, 0}));
  expectProfileMatchesCuts(*h, *d, *g);
}
