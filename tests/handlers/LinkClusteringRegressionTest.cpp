// Pins the exact results of the three engines on a generated network with hubs,
// parallel edges and many equal keys. The merge order on equal keys is part of
// the result, so any change to the candidate heap, the neighbour sets or the
// scores that reorders merges changes these fingerprints.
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
    const int v = 1 + static_cast<int>(rng() % (rng() % kVertices + 1));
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

// Whole, and in slices of the least work (a budget of zero): the same hierarchy.
TEST(LinkClusteringRegression, EnginesGiveTheirPinnedHierarchies) {
  const auto net = edgeNetwork(kVertices, skewedEdges());
  const auto keywords = keywordNetwork(kVertices, kKeywords, vertexKeywords());
  const int m = net->edgeCount();
  struct Case {
    const char* engine;
    uint64_t expected;
  };
  const Case cases[] = {
      {"trivial", 15811193517508774269ull}, {"KW", 14490135562376040259ull}, {"Key", 3318550902855582854ull}};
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
      EXPECT_EQ(fingerprint(hierarchy, dissimilarities), c.expected);
    }
  }
}

}  // namespace
