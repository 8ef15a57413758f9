/*
 * Publishes the leaf order that hierarchyLeafOrder finds for the input hierarchy tree, as a
 * permutation on the handler's only output. describe builds the handler's one-input, one-output
 * description once, in a function-local static. compute does all of the work in a single call, and
 * the result's ownership passes to publish through release.
 */
#include "handlers/hierarchy/ZarnReorderHierarchy.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/hierarchy/engine/HierarchyLeafOrder.h"

const HandlerDescription& ZarnReorderHierarchy::describe() {
  static const HandlerDescription description{HT_REORDER_HIERARCHY,
                                              &createHandlerOf<ZarnReorderHierarchy>,
                                              HandlerKind::CONVERSION,
                                              L"Reorder hierarchy",
                                              L"Handler which performs DFS to reorder hierarchy tree nodes "
                                              L"the way that branches of tree will not intersect.",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Input hierarchy tree", L"tree", HIERARCHY_TREE}},
                                              {{L"Output reorder permutation", L"per", PERMUTATION}}};
  return description;
}

ZarnReorderHierarchy::ZarnReorderHierarchy(ExecutionManagerInterface* owner,
                                           std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnReorderHierarchy::compute() {
  publish(hierarchyLeafOrder(inputObject<HierarchyTree>(*this, 0)).release(), outputs[0]);
}
