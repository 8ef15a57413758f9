#include "handlers/hierarchy/ZarnHierarchyToTree.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/HierarchyTree.h"

ZarnHierarchyToTree::ZarnHierarchyToTree(ExecutionManagerInterface* owner,
                                         std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_HIERARCHY_TO_TREE, x, y, std::move(context)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Input link hierarchy", L"hie", LINK_HIERARCHY);
  declarePin(outputs[0], L"Output tree hierarchy", L"tree", HIERARCHY_TREE);
}

void ZarnHierarchyToTree::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(
        *this, [this] { publish(new HierarchyTree(inputObject<LinkHierarchy>(*this, 0)), outputs[0]); });
  }
  reportDone();
}
