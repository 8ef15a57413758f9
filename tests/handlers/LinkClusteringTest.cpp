/*
 * These tests run the link clustering engines directly on small networks and compare the parent
 * array and the dissimilarity vector they fill with values set by hand. runTrivial and runKeywords
 * size a hierarchy for m leaves and a vector for m - 1 merges, run one engine, and pass both to
 * collect, which copies them into plain vectors. The cases cover single networks, networks of
 * several parts, rejected input with its exact message, and two keyword orderings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handlers/linkclustering/engine/LinkClusteringKW.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "tests/handlers/LinkClusteringNetworks.h"

namespace {

// Plain vectors let gtest compare whole results and print them when they differ.
struct Result {
  std::vector<int> hierarchy;
  std::vector<double> dissimilarities;
};

// LinkHierarchy and VectorDouble are read from 1 to size() inclusive, and entry i lands at
// position i - 1 of the std::vector.
Result collect(const LinkHierarchy& h, const VectorDouble& d) {
  Result r;
  for (int i = 1; i <= h.size(); ++i) r.hierarchy.push_back(h[i]);
  for (int i = 1; i <= d.size(); ++i) r.dissimilarities.push_back(d[i]);
  return r;
}

// With a single edge, m - 1 is 0 and the dissimilarity vector stays empty, as in the "one edge"
// case.
Result runTrivial(const Network& net) {
  const int m = net.edgeCount();
  LinkHierarchy h(m);
  VectorDouble d(m - 1);
  LinkClusteringTrivial().run(net, h, d);
  return collect(h, d);
}

// Engine must be default-constructible and have runWithKeywords, so the KW and Key engines can
// share this helper.
template <typename Engine>
Result runKeywords(const Network& net, const Network& keywords) {
  const int m = net.edgeCount();
  LinkHierarchy h(m);
  VectorDouble d(m - 1);
  Engine().runWithKeywords(net, keywords, h, d);
  return collect(h, d);
}

}  // namespace

TEST(LinkClusteringTrivial, SmallNetworks) {
  struct Case {
    const char* name;
    int vertices;
    EdgeList edges;
    std::vector<int> hierarchy;
    std::vector<double> dissimilarities;
  };
  // Entry i of a hierarchy is the parent of node i: leaves 1..m, merges m+1..2m-1, and 0 for the
  // root. For the star, edges 1 and 2 go under node 4, then node 4 and edge 3 go under node 5,
  // which is the root.
  const std::vector<Case> cases = {
      {"one edge", 2, {{1, 2}}, {0}, {}},
      {"star of three", 4, {{1, 2}, {1, 3}, {1, 4}}, {4, 4, 5, 5, 0}, {16.0 / 81.0, 9361.0 / 20736.0}},
      {"parallel edges", 2, {{1, 2}, {2, 1}}, {3, 3, 0}, {0.0}},
      {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, {4, 4, 5, 5, 0}, {16.0 / 81.0, 1361.0 / 6561.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = runTrivial(*edgeNetwork(c.vertices, c.edges));
    EXPECT_EQ(r.hierarchy, c.hierarchy);
    // ASSERT stops the case before the loop would read past a shorter result.
    ASSERT_EQ(r.dissimilarities.size(), c.dissimilarities.size());
    for (size_t i = 0; i < c.dissimilarities.size(); ++i)
      EXPECT_DOUBLE_EQ(r.dissimilarities[i], c.dissimilarities[i]) << i;
  }
}

// Parts are clustered on their own and their roots joined at 2, in the order
// of their first lines.
TEST(LinkClustering, SeveralParts) {
  auto twoSeparate = edgeNetwork(4, {{1, 2}, {3, 4}});
  // Edge 1, the triangle of edges 2..4, edge 5, and vertex 8 without lines.
  auto threeParts = edgeNetwork(8, {{1, 2}, {3, 4}, {4, 5}, {5, 3}, {6, 7}});
  // Four vertices, one keyword, and one keyword list per vertex: vertices 1 and 2 both carry
  // keyword 1.
  auto keywords4 = keywordNetwork(4, 1, {{1}, {1}, {}, {}});
  const double join = LinkClustering::kPartJoinDissimilarity;
  struct Case {
    const char* name;
    // std::function lets cases with different engines share one vector; the lambdas capture the
    // networks by reference, and those outlive the loop.
    std::function<Result()> run;
    std::vector<int> hierarchy;
    std::vector<double> dissimilarities;
  };
  // For the three parts, edges 2 and 3 merge into node 6 and edge 4 joins them in node 7. Edge 1
  // then joins in node 8 and edge 5 in root node 9; vertex 8 has no line and so no leaf.
  const std::vector<Case> cases = {
      {"two separate edges", [&] { return runTrivial(*twoSeparate); }, {3, 3, 0}, {join}},
      {"two separate edges, KW",
       [&] { return runKeywords<LinkClusteringKW>(*twoSeparate, *keywords4); },
       {3, 3, 0},
       {join}},
      {"two separate edges, Key",
       [&] { return runKeywords<LinkClusteringKey>(*twoSeparate, *keywords4); },
       {3, 3, 0},
       {join}},
      // The triangle merges as on its own (16/81, then 1361/6561); then edge 1 joins it, then edge 5.
      {"edge, triangle, edge",
       [&] { return runTrivial(*threeParts); },
       {8, 6, 6, 7, 9, 7, 8, 9, 0},
       {16.0 / 81.0, 1361.0 / 6561.0, join, join}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = c.run();
    EXPECT_EQ(r.hierarchy, c.hierarchy);
    ASSERT_EQ(r.dissimilarities.size(), c.dissimilarities.size());
    for (size_t i = 0; i < c.dissimilarities.size(); ++i)
      EXPECT_DOUBLE_EQ(r.dissimilarities[i], c.dissimilarities[i]) << i;
  }
}

// Each case must throw ZarnException: ADD_FAILURE fires when run returns normally, and any other
// exception type escapes the try and fails the test.
TEST(LinkClustering, ErrorMessages) {
  auto fourVertices = edgeNetwork(4, {{1, 2}, {3, 4}});
  auto withArc = edgeNetwork(3, {{1, 2}});
  withArc->addLine(2, 3, LINE_ARC, 0, 1.0);
  auto withLoop = edgeNetwork(2, {{1, 2}, {2, 2}});
  auto noLines = edgeNetwork(3, {});
  auto path = edgeNetwork(3, {{1, 2}, {2, 3}});
  auto keywords3 = keywordNetwork(3, 1, {{1}, {1}, {}});
  auto keywords4 = keywordNetwork(4, 1, {{1}, {1}, {}, {}});

  struct Case {
    const char* name;
    std::function<void()> run;
    std::string message;
  };
  // The inner lambda keeps a reference to the network, which stays alive in this test's scope
  // until the loop ends.
  auto trivial = [](const Network& net) { return [&net] { runTrivial(net); }; };
  // Each engine puts its own name before this shared text.
  const std::string incompatible =
      ": Incompatible networks! Number of vertices in the first mode part of network keywords "
      "must have the same number of vertices than in net network. Order of vertices must also be "
      "the same, but it is not checked.";
  // The keyword cases fail whether the keyword network has more vertices than the network or
  // fewer.
  const std::vector<Case> cases = {
      {"arc", trivial(*withArc), "LinkClustering: Loops and arcs are forbidden..."},
      {"loop", trivial(*withLoop), "LinkClustering: Loops and arcs are forbidden..."},
      {"no lines", trivial(*noLines), "LinkClustering: The network has no lines."},
      {"KW, first mode too large", [&] { runKeywords<LinkClusteringKW>(*path, *keywords4); },
       "LinkClusteringKW" + incompatible},
      {"Key, first mode too large", [&] { runKeywords<LinkClusteringKey>(*path, *keywords4); },
       "LinkClusteringKey" + incompatible},
      {"KW, first mode too small", [&] { runKeywords<LinkClusteringKW>(*fourVertices, *keywords3); },
       "LinkClusteringKW" + incompatible},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.run();
      ADD_FAILURE() << "no exception";
    } catch (const ZarnException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Profiles: edge 1 = {k1,k2,k3}, edge 2 = {k1}, edge 3 = {k4,k5}; distances
// 2 (1,2), 3 (2,3) and then 5 between {1,2} and 3: divided by the largest, 5.
TEST(LinkClusteringKW, DividesByTheLargestKeyAboveOne) {
  auto net = edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}});
  auto keywords = keywordNetwork(4, 5, {{2, 3}, {1}, {}, {4, 5}});
  const Result r = runKeywords<LinkClusteringKW>(*net, *keywords);
  EXPECT_EQ(r.hierarchy, (std::vector<int>{4, 4, 5, 5, 0}));
  // Edges 1 and 2 merge into node 4 first, then edge 3 joins them in root node 5.
  EXPECT_EQ(r.dissimilarities, (std::vector<double>{2.0 / 5.0, 1.0}));
}

// Edge 1 carries a keyword, edges 2 and 3 none: the pair (2, 3) has union weight 0
// and a Bray-Curtis value that is not a number, and is still taken first.
TEST(LinkClusteringKey, PairsWithoutKeywordsComeFirst) {
  // Lines are listed in reverse, so edge 1, between vertices 3 and 4, gets vertex 4's keyword.
  auto net = edgeNetwork(4, {{3, 4}, {2, 3}, {1, 2}});
  auto keywords = keywordNetwork(4, 1, {{}, {}, {}, {1}});
  const Result r = runKeywords<LinkClusteringKey>(*net, *keywords);
  // Edges 2 and 3 merge into node 4 at 0.0, then edge 1 joins in node 5 at 1.0.
  EXPECT_EQ(r.hierarchy, (std::vector<int>{5, 4, 4, 5, 0}));
  EXPECT_EQ(r.dissimilarities, (std::vector<double>{0.0, 1.0}));
}
