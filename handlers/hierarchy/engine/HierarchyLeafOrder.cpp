/*
 * Numbers the leaves 1, 2, ... as the walk meets them; leaves it does not reach keep the
 * Permutation's initial entries.
 */
#include "handlers/hierarchy/engine/HierarchyLeafOrder.h"

#include "handlers/hierarchy/engine/HierarchyTreeWalk.h"

std::unique_ptr<Permutation> hierarchyLeafOrder(const HierarchyTree& tree) {
  auto order = std::make_unique<Permutation>(tree.leafCount());
  if (tree.nodeCount() < 1) return order;
  int position = 0;
  walkHierarchyTree(
      tree, tree.nodeCount(), [](int) {}, [&](int leaf) { (*order)[leaf] = ++position; }, [](int) {});
  return order;
}
