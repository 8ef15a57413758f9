/*
 * Carries out the keyword join in four phases. Each line adds its two ends to the line's cluster
 * once each, and it sums their keyword edge values per cluster. The next phases create the
 * labelled two-mode network, add one edge per cluster and keyword with the mean value, and compute
 * the cluster colours. Each scratch structure is released once the next phase no longer needs it.
 */
#include "handlers/transforms/engine/KeywordClusterJoinWork.h"

#include "handlers/ClusterColor.h"
#include "handlers/transforms/engine/VertexLabels.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

KeywordClusterJoinWork::KeywordClusterJoinWork(const Network& g, const Network& w, const Partition& p)
    : g_(g), w_(w), p_(p), counter_(g, p, *this) {
  addPhase(
      [this] {
        const auto clusters = static_cast<size_t>(counter_.count());
        // Both vectors have one extra entry so that clusters can be indexed from 1.
        vertexCount_.assign(clusters + 1, 0);
        weight_.resize(clusters + 1);
        return static_cast<long long>(p_.size());
      },
      [this](long long first, long long last) {
        for (int k = int(first) + 1; k <= int(last); ++k) takeLine(k);
      });
  addPhase([this] { return beginNetwork(); },
           [this](long long first, long long last) {
             // Vertex v above the cluster count is keyword v - clusters, which is W's vertex
             // firstMode + v - clusters.
             const int clusters = counter_.count(), firstMode = w_.firstModeCount;
             for (int v = int(first) + 1; v <= int(last); ++v) {
               if (v <= clusters)
                 network_->labels->assign(v, formatText("link cluster %d", v));
               else
                 network_->labels->assign(v, labelOrEmpty(w_, firstMode + v - clusters));
             }
           });
  addPhase([this] { return static_cast<long long>(counter_.count()); },
           [this](long long first, long long last) {
             for (int c = int(first) + 1; c <= int(last); ++c) addClusterEdges(c);
           });
  addPhase(
      [this] {
        // The sums are no longer needed once every edge is added.
        weight_ = std::vector<std::map<int, double>>();
        colors_ = std::make_unique<VectorInt>(counter_.count());
        return static_cast<long long>(counter_.count());
      },
      [this](long long first, long long last) {
        for (int c = int(first) + 1; c <= int(last); ++c) (*colors_)[c] = clusterColor(c);
      });
}

void KeywordClusterJoinWork::takeLine(int k) {
  const int c = p_[k];
  addMember(c, g_.line(k).from);
  addMember(c, g_.line(k).to);
}

void KeywordClusterJoinWork::addMember(int c, int v) {
  // The cluster goes in the high 32 bits and the vertex in the low bits, so cluster 2 with vertex
  // 7 is (2 << 32) | 7. A pair already seen returns here, so each vertex counts and contributes
  // once per cluster.
  if (!member_.insert(static_cast<uint64_t>(c) << 32 | static_cast<uint32_t>(v)).second) return;
  ++vertexCount_[static_cast<size_t>(c)];
  if (v > w_.vertexCount)
    throw ZarnException(
        formatText("Keyword network has no vertex %d (it has %d vertices)", v, w_.vertexCount));
  const int firstMode = w_.firstModeCount, keywords = w_.secondModeCount;
  for (int line : w_.incidentLines(v, EDGES_ONLY)) {
    const int other = w_.opposite(line, v);
    // Keyword indices start at 1 after W's first mode. With firstModeCount 100, vertex 103 is
    // keyword 3.
    const int q = other - firstMode;
    if (q < 1 || q > keywords)
      throw ZarnException(
          formatText("Keyword network: vertex %d has an edge to vertex %d, outside its second mode %d..%d", v,
                     other, firstMode + 1, firstMode + keywords));
    weight_[static_cast<size_t>(c)][q] += w_.line(line).weight;
  }
}

long long KeywordClusterJoinWork::beginNetwork() {
  // Membership is complete after the first phase, so the set is freed before the network is built.
  member_ = std::unordered_set<uint64_t>();
  const int clusters = counter_.count(), keywords = w_.secondModeCount;
  network_ = std::make_unique<Network>(clusters + keywords);
  network_->twoMode = true;
  network_->firstModeCount = clusters;
  network_->secondModeCount = keywords;
  network_->labels = std::make_unique<StringPool>(clusters + keywords + 1);
  return static_cast<long long>(clusters) + keywords;
}

void KeywordClusterJoinWork::addClusterEdges(int c) {
  const int clusters = counter_.count();
  for (const auto& [q, sum] : weight_[static_cast<size_t>(c)])
    network_->addLine(c, clusters + q, LINE_EDGE, 0, sum / vertexCount_[static_cast<size_t>(c)]);
}
