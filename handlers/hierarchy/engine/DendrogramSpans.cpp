/*
 * Fills the per-node spans in one depth-first walk. A leaf takes its drawing position, and an
 * inner node, met on exit after both children, combines its children's values. A parent therefore
 * always sees finished children.
 */
#include "handlers/hierarchy/engine/DendrogramSpans.h"

#include <algorithm>
#include <limits>

#include "handlers/hierarchy/engine/HierarchyTreeWalk.h"
#include "model/TypedVectors.h"

DendrogramSpans::DendrogramSpans(const HierarchyTree& tree, const VectorDouble& dissimilarities,
                                 const Permutation* reorder) {
  const int nodes = tree.nodeCount();
  const int leaves = tree.leafCount();
  // Slot 0 stays unused so node numbers index directly. With no nodes, the vectors keep these
  // starting values.
  centre.assign(nodes + 1, 0.0);
  first.assign(nodes + 1, 0);
  last.assign(nodes + 1, 0);
  top.assign(nodes + 1, -std::numeric_limits<double>::infinity());
  lastLeaf.assign(nodes + 1, 0);
  if (nodes < 1) return;
  walkHierarchyTree(
      tree, nodes, [](int) {},
      [&](int k) {
        const int position = reorder ? (*reorder)[k] - 1 : k - 1;
        centre[k] = position;
        first[k] = last[k] = position;
        lastLeaf[k] = k;
      },
      [&](int k) {
        const HierarchyTree::Children& c = tree.node(k);
        // This is the midpoint of the children's centres, not of first..last: leaves 0 and 1
        // merged, then merged with leaf 2, give 0.5 and 1.25.
        centre[k] = (centre[c.left] + centre[c.right]) / 2;
        first[k] = std::min(first[c.left], first[c.right]);
        last[k] = std::max(last[c.left], last[c.right]);
        top[k] = std::max({dissimilarities[k - leaves], top[c.left], top[c.right]});
        lastLeaf[k] = lastLeaf[c.right];
      });
}
