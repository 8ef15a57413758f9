#include "handlers/hierarchy/ZarnReorderHierarchy.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/hierarchy/engine/HierarchyLeafOrder.h"

ZarnReorderHierarchy::ZarnReorderHierarchy(ExecutionManagerInterface* owner,
                                           std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_REORDER_HIERARCHY, x, y, std::move(context)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Input hierarchy tree", L"tree", HIERARCHY_TREE);
  declarePin(outputs[0], L"Output reorder permutation", L"per", PERMUTATION);
}

void ZarnReorderHierarchy::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      publish(hierarchyLeafOrder(inputObject<HierarchyTree>(*this, 0)).release(), outputs[0]);
    });
  }
  reportDone();
}
