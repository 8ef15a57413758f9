/*
 * For each merge dissimilarity taken as a threshold, computes the partition density of the cut
 * there, with leaf k standing for edge k. begin orders the reached inner nodes and the thresholds
 * by ascending dissimilarity. advance then sweeps both, activating each node not above the current
 * threshold, which merges the clusters below it. The density is an ExactSum of cluster terms that
 * drops old terms and adds merged ones. begin must come before advance or runSlice, which resume
 * where the last slice stopped.
 */
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"

#include <algorithm>
#include <cmath>

#include "handlers/hierarchy/engine/HierarchyTreeWalk.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

PartitionDensityProfile::PartitionDensityProfile(const HierarchyTree& tree,
                                                 const VectorDouble& dissimilarities, const Graph& graph)
    : tree_(tree), dissimilarities_(dissimilarities), graph_(graph) {}

std::unique_ptr<VectorDouble> PartitionDensityProfile::run() {
  begin();
  // A deadline of the clock's maximum never passes, so the sweep runs to the end.
  advance(Clock::time_point::max());
  return takeResult();
}

void PartitionDensityProfile::begin() {
  // Edges come first, since checkSizes and startClusters need the edge count; the clusters must
  // exist before density is taken below.
  collectEdges();
  checkSizes();
  startClusters();
  const int size = dissimilarities_.size();
  result_ = std::make_unique<VectorDouble>(size);
  const double* d = dissimilarities_.raw();
  const int leaves = tree_.leafCount();

  nodes_.clear();
  for (int x = leaves + 1; x <= tree_.nodeCount(); ++x)
    if (reached_[static_cast<size_t>(x)] && !std::isnan(d[x - leaves])) nodes_.push_back(x);
  std::stable_sort(nodes_.begin(), nodes_.end(), [&](int a, int b) { return d[a - leaves] < d[b - leaves]; });
  thresholds_.clear();
  // This is the density with every reached leaf alone, before any activation.
  const double unclustered = density();
  for (int i = 1; i <= size; ++i) {
    if (std::isnan(d[i]))
      (*result_)[i] = unclustered;  // a threshold that is not a number opens nothing
    else
      thresholds_.push_back(i);
  }
  std::stable_sort(thresholds_.begin(), thresholds_.end(), [&](int a, int b) { return d[a] < d[b]; });
  nextNode_ = 0;
  nextThreshold_ = 0;
}

bool PartitionDensityProfile::runSlice(Clock::duration budget) { return advance(Clock::now() + budget); }

bool PartitionDensityProfile::advance(Clock::time_point deadline) {
  const double* d = dissimilarities_.raw();
  const int leaves = tree_.leafCount();
  while (nextThreshold_ < thresholds_.size()) {
    const size_t end = std::min(thresholds_.size(), nextThreshold_ + kThresholdsPerClockRead);
    for (; nextThreshold_ < end; ++nextThreshold_) {
      const int i = thresholds_[nextThreshold_];
      // Every node up to and including the threshold's own dissimilarity is activated before its
      // density is taken, so equal dissimilarities give equal densities.
      for (; nextNode_ < nodes_.size() && d[nodes_[nextNode_] - leaves] <= d[i]; ++nextNode_)
        activate(nodes_[nextNode_]);
      (*result_)[i] = density();
    }
    // The clock is read once per kThresholdsPerClockRead thresholds. false means work is left, and
    // the next call continues from nextThreshold_ and nextNode_.
    if (nextThreshold_ < thresholds_.size() && Clock::now() >= deadline) return false;
  }
  return true;
}

void PartitionDensityProfile::collectEdges() {
  // Slot 0 is a placeholder, so edge k sits at index k, matching leaf number k.
  from_.assign(1, 0);
  to_.assign(1, 0);
  for (int line : graph_.allLines(LINE_EDGE)) {
    from_.push_back(graph_.line(line).from);
    to_.push_back(graph_.line(line).to);
  }
  edgeTotal_ = static_cast<int>(from_.size()) - 1;
}

void PartitionDensityProfile::checkSizes() const {
  const int leaves = tree_.leafCount();
  // Fewer edges than leaves is allowed; the extra leaves add nothing to any cluster.
  if (edgeTotal_ > leaves)
    throw ZarnException(
        formatText("The network has %d edges but the hierarchy tree only %d leaves.", edgeTotal_, leaves));
  if (leaves > 0 && dissimilarities_.size() < leaves - 1)
    throw ZarnException(
        formatText("The dissimilarity vector has %d entries but the hierarchy tree has %d merges.",
                   dissimilarities_.size(), leaves - 1));
}

// Every leaf reached from the root is a cluster of its own; the leaves the
// walk does not reach share cluster 0 for good.
void PartitionDensityProfile::startClusters() {
  const size_t nodeSlots = static_cast<size_t>(tree_.nodeCount()) + 1;
  reached_.assign(nodeSlots, 0);
  absorbed_.assign(nodeSlots, 0);
  clusterOf_.assign(nodeSlots, -1);
  clusters_.clear();
  sum_ = ExactSum();
  if (tree_.nodeCount() > 0) {
    // Marks inner nodes and leaves alike. The walk also throws for a malformed tree before any
    // cluster is built.
    auto reach = [this](int x) { reached_[static_cast<size_t>(x)] = 1; };
    walkHierarchyTree(tree_, tree_.nodeCount(), reach, reach, [](int) {});
  }
  Cluster unreached;
  for (int leaf = 1; leaf <= edgeTotal_; ++leaf) {
    if (reached_[static_cast<size_t>(leaf)])
      sum_.add(leafTerm(leaf));
    else
      addLeafTo(unreached, leaf);
  }
  // This is added even when every leaf was reached; then it is clusterDensityTerm(0, 0), which is
  // 0.
  sum_.add(clusterDensityTerm(unreached.edges, unreached.vertices.size()));
}

double PartitionDensityProfile::leafTerm(int leaf) const {
  if (leaf > edgeTotal_) return clusterDensityTerm(0, 0);
  // A leaf alone is a one-edge cluster with two vertices, or one vertex when the edge joins a
  // vertex to itself.
  return clusterDensityTerm(1, from_[static_cast<size_t>(leaf)] == to_[static_cast<size_t>(leaf)] ? 1 : 2);
}

void PartitionDensityProfile::addLeafTo(Cluster& cluster, int leaf) const {
  if (leaf > edgeTotal_) return;
  ++cluster.edges;
  cluster.vertices.insert(from_[static_cast<size_t>(leaf)]);
  cluster.vertices.insert(to_[static_cast<size_t>(leaf)]);
}

void PartitionDensityProfile::activate(int x) {
  // A node absorbed before lies inside a cluster activated earlier, as when a child's
  // dissimilarity is above its parent's.
  if (absorbed_[static_cast<size_t>(x)]) return;
  // Walk down from x; a node absorbed before is the top of a cluster that x joins whole.
  const int leaves = tree_.leafCount();
  joinedClusters_.clear();
  joinedLeaves_.clear();
  walk_.assign(1, x);
  while (!walk_.empty()) {
    const int v = walk_.back();
    walk_.pop_back();
    if (absorbed_[static_cast<size_t>(v)]) {
      joinedClusters_.push_back(clusterOf_[static_cast<size_t>(v)]);
      continue;
    }
    absorbed_[static_cast<size_t>(v)] = 1;
    if (v <= leaves) {
      joinedLeaves_.push_back(v);
    } else {
      const HierarchyTree::Children& children = tree_.node(v);
      walk_.push_back(children.left);
      walk_.push_back(children.right);
    }
  }
  int base = -1;
  for (int c : joinedClusters_) {
    const Cluster& cluster = clusters_[static_cast<size_t>(c)];
    sum_.remove(clusterDensityTerm(cluster.edges, cluster.vertices.size()));
    // The cluster with the most vertices becomes the merged one, so the fewest vertices are
    // copied.
    if (base == -1 || cluster.vertices.size() > clusters_[static_cast<size_t>(base)].vertices.size())
      base = c;
  }
  // Every old term leaves the sum before the merged term enters, so the sum holds one term per
  // current cluster and per lone leaf.
  for (int leaf : joinedLeaves_) sum_.remove(leafTerm(leaf));
  if (base == -1) {
    base = static_cast<int>(clusters_.size());
    clusters_.emplace_back();
  }
  Cluster& joined = clusters_[static_cast<size_t>(base)];
  for (int c : joinedClusters_) {
    if (c == base) continue;
    Cluster& part = clusters_[static_cast<size_t>(c)];
    joined.edges += part.edges;
    part.vertices.forEach([&joined](int v) { joined.vertices.insert(v); });
    part = Cluster();
  }
  for (int leaf : joinedLeaves_) addLeafTo(joined, leaf);
  sum_.add(clusterDensityTerm(joined.edges, joined.vertices.size()));
  // Only the top node records its cluster; later walks stop here and reach the cluster through it.
  clusterOf_[static_cast<size_t>(x)] = base;
}

double PartitionDensityProfile::density() const { return sum_.value() * (2.0 / edgeTotal_); }
