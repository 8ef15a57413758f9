/*
 * Builds the panel texts from the node's fields and the leaves below it, showing ids 1-based. A
 * height of exactly -1 takes the form without the dissimilarity line.
 */
#include "handlers/hierarchy/engine/HierarchySelectionTexts.h"

#include <algorithm>
#include <vector>

#include "model/TextConversion.h"
#include "model/TreeNode.h"

HierarchySelection selectionTexts(TreeNode& node, const VectorString* labels) {
  const std::vector<int> leaves = TreeNode::leafIds(&node);
  const int count = static_cast<int>(leaves.size());
  HierarchySelection selection;
  selection.nodeText = fromUtf8(formatText("(%d)", node.id + 1));
  selection.statistics =
      node.height == -1.0f
          ? fromUtf8(formatText("Depth: %d\r\nNumber of leaves: %d\r\n", node.level, count))
          : fromUtf8(formatText("Dissimilarity: %.8f (%.8f)\r\nDepth: %d\r\nNumber of leaves: %d\r\n", node.height,
                                node.secondHeight, node.level, count));
  // Only the first kMostRows leaves get a row, while the leaf count in the statistics still counts
  // them all.
  const int rows = std::min(count, HierarchySelection::kMostRows);
  for (int i = 0; i < rows; ++i)
    selection.rows.push_back({std::to_wstring(leaves[i] + 1), labels ? (*labels)[leaves[i] + 1] : std::wstring()});
  return selection;
}
