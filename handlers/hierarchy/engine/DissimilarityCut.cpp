/*
 * Numbers clusters during one depth-first walk. Entering an inner node opens it when no node is
 * open and its dissimilarity is within the threshold. Each leaf takes the current number, which
 * moves on after every lone leaf and when the open node exits.
 */
#include "handlers/hierarchy/engine/DissimilarityCut.h"

#include "handlers/hierarchy/engine/HierarchyTreeWalk.h"

DissimilarityCut::DissimilarityCut(const HierarchyTree& tree, const VectorDouble& dissimilarities)
    : tree_(tree), dissimilarities_(dissimilarities) {}

std::unique_ptr<Partition> DissimilarityCut::cut(double threshold) {
  const int leaves = tree_.leafCount();
  auto partition = std::make_unique<Partition>(leaves);
  threshold_ = threshold;
  // These are reset on every call, so clusterCount only reflects the last cut.
  clusterNumber_ = 1;
  openNode_ = -1;
  if (tree_.nodeCount() < 1) return partition;
  walkHierarchyTree(
      tree_, tree_.nodeCount(),
      [&](int x) {
        if (openNode_ == -1 && threshold_ >= dissimilarities_[x - leaves]) openNode_ = x;
      },
      [&](int x) {
        (*partition)[x] = clusterNumber_;
        if (openNode_ == -1) ++clusterNumber_;
      },
      [&](int x) {
        if (x == openNode_) {
          openNode_ = -1;
          ++clusterNumber_;
        }
      });
  return partition;
}
