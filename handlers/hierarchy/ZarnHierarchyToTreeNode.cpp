/*
 * A parameterless handler that builds a TreeNode tree from a link hierarchy and its dissimilarity
 * vector, and publishes it on the tree output.
 */
#include "handlers/hierarchy/ZarnHierarchyToTreeNode.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/TreeNode.h"

const HandlerDescription& ZarnHierarchyToTreeNode::describe() {
  static const HandlerDescription description{
      HT_HIERARCHY_TO_TREE_NODE,
      &createHandlerOf<ZarnHierarchyToTreeNode>,
      HandlerKind::CONVERSION,
      L"Hierarchy -> TreeNode",
      L"Handler which converts hierarchy into tree node.",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input link hierarchy", L"hie", LINK_HIERARCHY}, {L"Input dissimilarity", L"dissim", VECTORDOUBLE}},
      {{L"Output tree node", L"tree", TREE_NODE}}};
  return description;
}

ZarnHierarchyToTreeNode::ZarnHierarchyToTreeNode(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnHierarchyToTreeNode::compute() {
  // Both inputs are fetched through inputObject, so a missing or wrongly typed hierarchy or
  // dissimilarity vector throws before any TreeNode is built; the new root is passed to publish as
  // a raw pointer.
  publish(new TreeNode(inputObject<LinkHierarchy>(*this, 0), inputObject<VectorDouble>(*this, 1)),
          outputs[0]);
}
