// Pins the exact results of the three engines on a generated network with hubs,
// parallel edges and many equal keys. The merge order on equal keys is part of
// the result, so any change to the candidate heap, the neighbour sets or the
// scores that reorders merges changes these fingerprints. The first merges are
// kept in the open too, so that a failure shows where the order first differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "handlers/linkclustering/engine/LinkClusteringKW.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "model/TextConversion.h"
#include "tests/handlers/HierarchyFingerprint.h"
#include "tests/handlers/LinkClusteringNetworks.h"

namespace {

constexpr int kVertices = 600;
constexpr int kKeywords = 40;

// A spanning tree plus edges whose second endpoint is skewed towards low vertex
// numbers (hubs). Only raw mt19937 output is used, which the standard fixes.
EdgeList skewedEdges() {
  std::mt19937 rng(7);
  EdgeList edges;
  for (int v = 2; v <= kVertices; ++v) edges.emplace_back(v, 1 + static_cast<int>(rng() % uint32_t(v - 1)));
  while (edges.size() < 3000) {
    const int u = 1 + static_cast<int>(rng() % kVertices);
    // Two draws in separate statements: their order is fixed.
    const uint32_t draw = rng();
    const uint32_t bound = rng() % kVertices + 1;
    const int v = 1 + static_cast<int>(draw % bound);
    if (u != v) edges.emplace_back(u, v);
  }
  return edges;
}

std::vector<std::vector<int>> vertexKeywords() {
  std::mt19937 rng(11);
  std::vector<std::vector<int>> keywords(kVertices);
  for (auto& list : keywords) {
    std::set<int> chosen;
    const int count = 1 + static_cast<int>(rng() % 3);
    while (static_cast<int>(chosen.size()) < count) chosen.insert(1 + static_cast<int>(rng() % kKeywords));
    list.assign(chosen.begin(), chosen.end());
  }
  return keywords;
}

// The engine named, begun on the network.
std::unique_ptr<LinkClustering> begun(const std::string& engine, const Network& net, const Network& keywords,
                                      LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  if (engine == "trivial") {
    auto trivial = std::make_unique<LinkClusteringTrivial>();
    trivial->begin(net, hierarchy, dissimilarities);
    return trivial;
  }
  std::unique_ptr<LinkClusteringKeywords> withKeywords;
  if (engine == "KW")
    withKeywords = std::make_unique<LinkClusteringKW>();
  else
    withKeywords = std::make_unique<LinkClusteringKey>();
  withKeywords->beginWithKeywords(net, keywords, hierarchy, dissimilarities);
  return withKeywords;
}

constexpr int kShownMerges = 10;

// The first merges as "a+b@d": the two nodes the merge joins (smaller first)
// and the dissimilarity at which it happens ("%.17g").
std::vector<std::string> firstMerges(const LinkHierarchy& hierarchy, const VectorDouble& dissimilarities) {
  const int leaves = hierarchy.leafCount();
  std::vector<std::vector<int>> children(kShownMerges);
  for (int node = 1; node <= hierarchy.size(); ++node) {
    const int merge = hierarchy.element(node) - leaves;
    if (merge >= 1 && merge <= kShownMerges) children[static_cast<size_t>(merge - 1)].push_back(node);
  }
  std::vector<std::string> merges;
  for (int k = 1; k <= kShownMerges && k <= dissimilarities.size(); ++k) {
    std::string pair;
    for (int child : children[static_cast<size_t>(k - 1)])
      pair += (pair.empty() ? "" : "+") + std::to_string(child);
    merges.push_back(pair + formatText("@%.17g", dissimilarities.element(k)));
  }
  return merges;
}

// Whole, and in slices of the least work (a budget of zero): the same hierarchy.
TEST(LinkClusteringRegression, EnginesGiveTheirPinnedHierarchies) {
  const auto net = edgeNetwork(kVertices, skewedEdges());
  const auto keywords = keywordNetwork(kVertices, kKeywords, vertexKeywords());
  const int m = net->edgeCount();
  struct Case {
    const char* engine;
    uint64_t expected;
    std::vector<std::string> merges;  // the first kShownMerges
  };
  const Case cases[] = {
      {"trivial",
       15811193517508774269ull,
       {"46+677@0", "56+2342@0", "324+2473@0", "1057+1263@0", "615+1580@0", "1626+2388@0", "356+2994@0",
        "1335+1886@0", "826+1413@0", "2081+3000@0"}},
      {"KW",
       14490135562376040259ull,
       {"4+29@0", "46+677@0", "56+2342@0", "102+1712@0", "74+1538@0", "114+2876@0", "63+1819@0", "82+1957@0",
        "58+2025@0", "86+431@0"}},
      {"Key",
       3318550902855582854ull,
       {"82+1957@0.0017406440382941688", "102+1712@0.0017406440382941688", "86+431@0.0017406440382941688",
        "114+2876@0.0017406440382941688", "142+1917@0.0017406440382941688", "1091+2560@0.0017406440382941688",
        "711+1531@0.0017406440382941688", "2459+2791@0.0017406440382941688", "458+646@0.0017406440382941688",
        "1310+1601@0.0017406440382941688"}},
  };
  for (const Case& c : cases) {
    const std::string engine = c.engine;
    for (const bool sliced : {false, true}) {
      SCOPED_TRACE(engine + (sliced ? " in slices" : " whole"));
      LinkHierarchy hierarchy(m);
      VectorDouble dissimilarities(m - 1);
      if (sliced) {
        auto clustering = begun(engine, *net, *keywords, hierarchy, dissimilarities);
        int slices = 1;
        while (!clustering->runSlice(LinkClustering::Clock::duration::zero())) ++slices;
        // Each slice does kUnitsPerClockRead leaves or merges, then finds its budget spent.
        EXPECT_EQ(slices,
                  (m + LinkClustering::kUnitsPerClockRead - 1) / LinkClustering::kUnitsPerClockRead +
                      (m - 1 + LinkClustering::kUnitsPerClockRead - 1) / LinkClustering::kUnitsPerClockRead);
      } else if (engine == "trivial") {
        LinkClusteringTrivial().run(*net, hierarchy, dissimilarities);
      } else if (engine == "KW") {
        LinkClusteringKW().runWithKeywords(*net, *keywords, hierarchy, dissimilarities);
      } else {
        LinkClusteringKey().runWithKeywords(*net, *keywords, hierarchy, dissimilarities);
      }
      const std::vector<std::string> merges = firstMerges(hierarchy, dissimilarities);
      ASSERT_EQ(merges.size(), c.merges.size());
      for (size_t k = 0; k < merges.size(); ++k)
        if (merges[k] != c.merges[k]) {
          ADD_FAILURE() << "merge " << k + 1 << " is " << merges[k] << ", pinned " << c.merges[k];
          break;
        }
      EXPECT_EQ(fingerprint(hierarchy, dissimilarities), c.expected);
    }
  }
}

}  // namespace
