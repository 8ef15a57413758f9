/*
 * Builds the authors-by-link-clusters network in phases. First, a counting sort places the two end
 * vertices of every line into slots grouped by the line's cluster. Then the two-mode network and
 * its labels are created. Last, each cluster's slots are sorted and deduplicated into edges.
 * clusterStart_, fill_ and authors_ are shared between phases, and each phase relies on the ones
 * before it.
 */
#include "handlers/transforms/engine/AuthorClusterNetwork.h"

#include <algorithm>

#include "handlers/transforms/engine/VertexLabels.h"
#include "model/TextConversion.h"

AuthorClusterNetwork::AuthorClusterNetwork(const Network& g, const Partition& p)
    : g_(g), p_(p), counter_(g, p, *this) {
  // The partition has one entry per line, indexed from 1, so every line phase walks 1..size.
  const auto lines = [this] { return static_cast<long long>(p_.size()); };
  // A counting sort of the lines' end vertices on their cluster.
  addPhase(
      [this, lines] {
        // Index c + 1 collects cluster c's slot count, two per line. The extra entries let the
        // prefix sum end with the total in back().
        clusterStart_.assign(static_cast<size_t>(counter_.count()) + 2, 0);
        return lines();
      },
      [this](long long first, long long last) {
        for (int k = int(first) + 1; k <= int(last); ++k) clusterStart_[static_cast<size_t>(p_[k]) + 1] += 2;
      });
  // Prefix sum: clusters 1, 2, 1 for three lines give counts [0,0,4,2] and starts [0,0,4,6], so
  // cluster 1 owns slots 0..3 and cluster 2 owns slots 4..5.
  addPhase([this] { return static_cast<long long>(clusterStart_.size()) - 1; },
           [this](long long first, long long last) {
             for (auto c = static_cast<size_t>(first) + 1; c <= static_cast<size_t>(last); ++c)
               clusterStart_[c] += clusterStart_[c - 1];
           });
  addPhase(
      [this, lines] {
        // There are two slots per line. fill_ starts at each cluster's first slot and moves
        // forward as ends are written.
        authors_.resize(static_cast<size_t>(clusterStart_.back()));
        fill_.assign(clusterStart_.begin(), clusterStart_.end() - 1);
        return lines();
      },
      [this](long long first, long long last) {
        for (int k = int(first) + 1; k <= int(last); ++k) {
          long long& slot = fill_[static_cast<size_t>(p_[k])];
          authors_[static_cast<size_t>(slot++)] = static_cast<uint32_t>(g_.line(k).from);
          authors_[static_cast<size_t>(slot++)] = static_cast<uint32_t>(g_.line(k).to);
        }
      });
  // The network and its labels, then the edges of each cluster.
  addPhase(
      [this] {
        // fill_ is no longer needed once every slot is filled, so its memory is released.
        fill_ = std::vector<long long>();
        const int n = g_.vertexCount, clusters = counter_.count();
        joined_ = std::make_unique<Network>(n + clusters);
        joined_->twoMode = true;
        joined_->firstModeCount = n;
        joined_->secondModeCount = clusters;
        // The pool has one extra entry because vertices are numbered from 1.
        joined_->labels = std::make_unique<StringPool>(n + clusters + 1);
        return static_cast<long long>(n + clusters);
      },
      [this](long long first, long long last) {
        const int n = g_.vertexCount;
        for (int v = int(first) + 1; v <= int(last); ++v) {
          if (v <= n)
            joined_->labels->assign(v, labelOrEmpty(g_, v));
          else
            joined_->labels->assign(v, formatText("link cluster %d", v - n));
        }
      });
  // This phase's units are author slots. A cluster is joined in the slice whose end passes its
  // first slot, so all clusters are joined in order. A cluster with no lines would add no edges.
  addPhase([this] { return static_cast<long long>(authors_.size()); },
           [this](long long, long long last) {
             while (joinedClusters_ < counter_.count() &&
                    clusterStart_[static_cast<size_t>(joinedClusters_) + 1] < last)
               joinCluster(++joinedClusters_);
           });
}

void AuthorClusterNetwork::joinCluster(int c) {
  const auto begin = authors_.begin() + clusterStart_[static_cast<size_t>(c)];
  const auto end = authors_.begin() + clusterStart_[static_cast<size_t>(c) + 1];
  // Sorting lets upper_bound skip repeats: authors {5,3,5} become {3,5,5}, giving one edge to 3
  // and one to 5.
  std::sort(begin, end);
  const int n = g_.vertexCount;
  for (auto author = begin; author != end; author = std::upper_bound(author, end, *author))
    joined_->addLine(static_cast<int>(*author), n + c, LINE_EDGE, 0, 1.0);
}

// Runs all phases at once, without slicing, and returns the network.
std::unique_ptr<Network> authorClusterNetwork(const Network& network, const Partition& linkPartition) {
  AuthorClusterNetwork join(network, linkPartition);
  join.runToEnd();
  return join.takeResult();
}
