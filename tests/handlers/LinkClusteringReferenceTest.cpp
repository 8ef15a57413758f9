// Checks every merge of the engines on Zachary's karate club against a slow,
// independent recomputation: both merged groups were live and adjacent, and no
// adjacent live pair had a better key at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "handlers/linkclustering/engine/LinkClusteringKW.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "tests/handlers/LinkClusteringNetworks.h"

namespace {

// A group of lines as the set of their endpoints, with the key at which it was formed (0 for a
// single line).
struct SlowGroup {
  std::set<int> vertices;
  double formed = 0.0;
};

// A key as the engines order it: first, then second (second unused for the
// single-value keys). Not-a-number seconds compare false, as in the engines.
struct SlowKey {
  double first;
  float second;
  bool before(const SlowKey& o) const { return first < o.first || (first == o.first && second < o.second); }
};

using Score = std::function<SlowKey(const SlowGroup&, const SlowGroup&)>;

// Two groups are adjacent when they share at least one vertex.
bool adjacent(const SlowGroup& a, const SlowGroup& b) {
  for (int v : a.vertices)
    if (b.vertices.count(v)) return true;
  return false;
}

// Filled by karateKeywords and read by profile, so karateKeywords must run before any keyword
// score.
std::vector<std::vector<int>> vertexKeywords;  // keyword lists per vertex (1-based)

// Counts each keyword once per distinct vertex of the group, so a vertex shared by two lines is
// not counted twice.
std::map<int, int> profile(const SlowGroup& g) {
  std::map<int, int> counts;
  for (int v : g.vertices)
    for (int w : vertexKeywords[static_cast<size_t>(v - 1)]) ++counts[w];
  return counts;
}

// Worked: lines {1,2} and {1,3} share 1 of 3 vertices, so c = 2/3, and with both formed at 0 the
// key is 16/81; a later merge starts from the larger formed key and adds the rest of the way to 1
// scaled by c^4.
SlowKey trivialScore(const SlowGroup& a, const SlowGroup& b) {
  int shared = 0;
  for (int v : a.vertices) shared += static_cast<int>(b.vertices.count(v));
  const int unionSize = static_cast<int>(a.vertices.size() + b.vertices.size()) - shared;
  const double c = double(unionSize - shared) / double(unionSize);
  const double formed = std::max(a.formed, b.formed);
  return {formed + ((1.0 - formed) * std::pow(c, 4.0)), 0.0f};
}

// KW ranks by the summed absolute profile differences; Key ranks by the union weight, then by the
// Bray-Curtis ratio difference/total as a float.
SlowKey keywordScore(const SlowGroup& a, const SlowGroup& b, bool keyEngine) {
  std::map<int, int> pa = profile(a);
  std::map<int, int> pb = profile(b);
  std::set<int> all;
  for (const auto& e : pa) all.insert(e.first);
  for (const auto& e : pb) all.insert(e.first);
  long long unionWeight = 0, difference = 0, total = 0;
  for (int w : all) {
    const int x = pa[w], y = pb[w];
    unionWeight += std::max(x, y);
    difference += std::llabs(x - y);
    total += x + y;
  }
  if (!keyEngine) return {double(difference), 0.0f};
  return {double(unionWeight), static_cast<float>(double(difference) / double(total))};
}

// Replays the merges of hierarchy h and checks each against all live pairs.
// Returns the raw keys of the merges.
std::vector<double> replay(const Network& net, const LinkHierarchy& h, const Score& score) {
  // Leaves 1..m are the lines; nodes m+1..2m-1 are the merges in order, and h[i] is the parent of
  // node i.
  const int m = net.edgeCount();
  std::map<int, SlowGroup> live;
  for (int k = 1; k <= m; ++k) live[k].vertices = {net.line(k).from, net.line(k).to};
  std::vector<double> keys;
  for (int node = m + 1; node <= 2 * m - 1; ++node) {
    std::vector<int> parts;
    // A merge's children are found by scanning every smaller node for this parent.
    for (int i = 1; i < node; ++i)
      if (h[i] == node) parts.push_back(i);
    EXPECT_EQ(parts.size(), 2u) << "node " << node;
    // Stop early rather than index a missing child.
    if (parts.size() != 2) return keys;
    EXPECT_TRUE(live.count(parts[0]) && live.count(parts[1])) << "node " << node;
    const SlowGroup& a = live[parts[0]];
    const SlowGroup& b = live[parts[1]];
    EXPECT_TRUE(adjacent(a, b)) << "node " << node;
    const SlowKey chosen = score(a, b);
    // Every adjacent live pair is scored; ties with the chosen key pass, so the check accepts any
    // order among equal keys.
    for (auto i = live.begin(); i != live.end(); ++i) {
      for (auto j = std::next(i); j != live.end(); ++j) {
        if (!adjacent(i->second, j->second)) continue;
        EXPECT_FALSE(score(i->second, j->second).before(chosen))
            << "node " << node << ": groups " << i->first << ", " << j->first << " are better";
      }
    }
    SlowGroup merged;
    merged.vertices = a.vertices;
    merged.vertices.insert(b.vertices.begin(), b.vertices.end());
    // The merged group's formed key feeds later trivial scores.
    merged.formed = chosen.first;
    live.erase(parts[0]);
    live.erase(parts[1]);
    live[node] = merged;
    keys.push_back(chosen.first);
  }
  return keys;
}

std::unique_ptr<Network> karateKeywords() {
  // Three overlapping keyword families; members 5, 12 and 25 carry none.
  const int n = 34;
  // Rewrites the shared vertexKeywords that profile reads.
  vertexKeywords.assign(n, {});
  for (int v = 1; v <= n; ++v) {
    if (v == 5 || v == 12 || v == 25) continue;
    // Vertex v gets keywords 1 + v % 3 and 4 + v % 4, plus 8 when v is a multiple of 5; v = 10
    // gives {2, 6, 8}.
    vertexKeywords[static_cast<size_t>(v - 1)] = {1 + v % 3, 4 + v % 4};
    if (v % 5 == 0) vertexKeywords[static_cast<size_t>(v - 1)].push_back(8);
  }
  return keywordNetwork(n, 8, vertexKeywords);
}

void expectNormalised(const std::vector<double>& raw, const VectorDouble& d) {
  // The divisor is the largest raw key but never below 1, so trivial keys, all below 1, stay as
  // they are, while KW keys 2 and 5 would become 0.4 and 1.
  double divisor = 1.0;
  for (double x : raw) divisor = std::max(divisor, x);
  ASSERT_EQ(static_cast<int>(raw.size()), d.size());
  for (size_t j = 0; j < raw.size(); ++j) EXPECT_EQ(d[static_cast<int>(j + 1)], raw[j] / divisor);
}

}  // namespace

TEST(LinkClusteringReference, TrivialOnKarateClub) {
  auto net = edgeNetwork(34, karateClubEdges());
  const int m = net->edgeCount();
  // m lines give m leaves and m - 1 merges, hence a dissimilarity vector of size m - 1.
  LinkHierarchy h(m);
  VectorDouble d(m - 1);
  LinkClusteringTrivial engine;
  engine.run(*net, h, d);
  const std::vector<double> keys = replay(*net, h, trivialScore);
  expectNormalised(keys, d);
  // Dissimilarities never decrease towards the root.
  for (int node = m + 1; node < 2 * m - 1; ++node) EXPECT_LE(d[node - m], d[h[node] - m]) << "node " << node;
  EXPECT_GE(engine.candidatesInserted(), 528);  // at least every adjacent pair of edges
}

TEST(LinkClusteringReference, KeywordEnginesOnKarateClub) {
  auto net = edgeNetwork(34, karateClubEdges());
  // Also fills vertexKeywords for keywordScore.
  auto keywords = karateKeywords();
  const int m = net->edgeCount();
  {
    SCOPED_TRACE("KW");
    LinkHierarchy h(m);
    VectorDouble d(m - 1);
    LinkClusteringKW().runWithKeywords(*net, *keywords, h, d);
    expectNormalised(
        replay(*net, h, [](const SlowGroup& a, const SlowGroup& b) { return keywordScore(a, b, false); }), d);
  }
  {
    SCOPED_TRACE("Key");
    LinkHierarchy h(m);
    VectorDouble d(m - 1);
    LinkClusteringKey().runWithKeywords(*net, *keywords, h, d);
    expectNormalised(
        replay(*net, h, [](const SlowGroup& a, const SlowGroup& b) { return keywordScore(a, b, true); }), d);
  }
}
