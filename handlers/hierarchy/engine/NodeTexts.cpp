/*
 * Reads labels 1-based by leaf id and formats node texts.
 */
#include "handlers/hierarchy/engine/NodeTexts.h"

#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "model/TreeNode.h"

const std::wstring& leafLabel(const VectorString& labels, const TreeNode& leaf) { return labels[leaf.id + 1]; }

std::wstring heightText(const TreeNode& node) { return fromUtf8(formatText("%.4f", node.height)); }

void requireLabelsFor(const VectorString& labels, const TreeNode& root) {
  // A leaf root needs entries up to its own id + 1; an inner root needs one per leaf it counts.
  const int leaves = root.isLeaf ? root.id + 1 : root.leafCount;
  if (labels.size() < leaves)
    throw ZarnException(
        fromUtf8(formatText("The label vector has %d entries; the hierarchy has %d leaves.", labels.size(), leaves)));
}
