#include "handlers/hierarchy/ZarnHierarchyToTreeNode.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/TreeNode.h"

ZarnHierarchyToTreeNode::ZarnHierarchyToTreeNode(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_HIERARCHY_TO_TREE_NODE, x, y, std::move(context)) {
  inputs.append(2);
  outputs.append(1);
  declarePin(inputs[0], L"Input link hierarchy", L"hie", LINK_HIERARCHY);
  declarePin(inputs[1], L"Input dissimilarity", L"dissim", VECTORDOUBLE);
  declarePin(outputs[0], L"Output tree node", L"tree", TREE_NODE);
}

void ZarnHierarchyToTreeNode::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      publish(new TreeNode(inputObject<LinkHierarchy>(*this, 0), inputObject<VectorDouble>(*this, 1)),
              outputs[0]);
    });
  }
  reportDone();
}
