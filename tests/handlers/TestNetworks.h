/*
 * Helpers that build networks from LineSpec records and read them back as plain vectors that
 * EXPECT_EQ can compare. Vertices and vector elements are numbered from 1.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/Network.h"
#include "model/TypedVectors.h"

// Small networks for handler tests: lines as plain records, built and read back in line order.
struct LineSpec {
  int from, to;
  uint32_t kind;
  int relation;
  double weight;

  // Leaves out the weight, for tests whose line order fixes the endpoints but not which of two
  // equal-keyed weights comes first.
  auto key() const { return std::make_tuple(from, to, kind, relation); }
  // Weights are compared as exact doubles.
  bool operator==(const LineSpec& o) const { return key() == o.key() && weight == o.weight; }
  // Orders by endpoints, kind, relation and then weight, so records can be sorted.
  bool operator<(const LineSpec& o) const {
    return std::make_tuple(from, to, kind, relation, weight) <
           std::make_tuple(o.from, o.to, o.kind, o.relation, o.weight);
  }
};

using EdgeList = std::vector<std::pair<int, int>>;

// A network of n vertices with the given edges as lines 1, 2, ...
inline std::unique_ptr<Network> edgeNetwork(int n, const EdgeList& edges) {
  auto net = std::make_unique<Network>(n);
  // Every line is an undirected edge of relation 0 and weight 1.
  for (const auto& e : edges) net->addLine(e.first, e.second, LINE_EDGE, 0, 1.0);
  return net;
}

inline std::ostream& operator<<(std::ostream& out, const LineSpec& l) {
  // Lets gtest print a LineSpec in failure messages: "->" for arcs and "--" for any other kind.
  return out << "(" << l.from << (l.kind == LINE_ARC ? "->" : "--") << l.to << " r" << l.relation << " w"
             << l.weight << ")";
}

constexpr uint32_t A = LINE_ARC;
constexpr uint32_t E = LINE_EDGE;

inline std::unique_ptr<Network> makeNetwork(int n, const std::vector<LineSpec>& lines,
                                            const std::vector<std::string>& labels = {}) {
  auto network = std::make_unique<Network>(n);
  for (const LineSpec& l : lines) network->addLine(l.from, l.to, l.kind, l.relation, l.weight);
  if (!labels.empty()) {
    // The pool is sized n + 1 so vertices 1..n index it directly; labels must hold at least n
    // entries.
    network->labels = std::make_unique<StringPool>(n + 1);
    for (int v = 1; v <= n; ++v) network->labels->assign(v, labels[static_cast<size_t>(v) - 1]);
  }
  return network;
}

inline std::vector<LineSpec> linesOf(const Graph& g) {
  std::vector<LineSpec> out;
  // Records come out in the order allLines() gives.
  for (int i : g.allLines()) {
    const Line& l = g.line(i);
    out.push_back({l.from, l.to, l.kind, l.relation, l.weight});
  }
  return out;
}

inline std::vector<std::string> labelsOf(const Network& network) {
  std::vector<std::string> out;
  for (int v = 1; v <= network.vertexCount; ++v) out.push_back(network.vertexLabel(v));
  return out;
}

// A typed vector holding `values` as elements 1..size, and back.
template <typename V, typename T>
std::unique_ptr<V> vectorOf(const std::vector<T>& values) {
  auto v = std::make_unique<V>(static_cast<int>(values.size()));
  // values[i] becomes element i + 1, so {4, 0, 6} sets elements 1, 2 and 3 to 4, 0 and 6.
  for (size_t i = 0; i < values.size(); ++i) (*v)[static_cast<int>(i) + 1] = values[i];
  return v;
}

inline std::unique_ptr<Partition> partitionOf(const std::vector<int>& values) {
  return vectorOf<Partition>(values);
}

template <typename V>
auto valuesOf(const V& v) {
  // decay_t makes the vector hold element values rather than references into v.
  std::vector<std::decay_t<decltype(v[1])>> out;
  for (int i = 1; i <= v.size(); ++i) out.push_back(v[i]);
  return out;
}
