/*
 * A parameterless handler that turns its LINK_HIERARCHY input into a HierarchyTree and publishes
 * that tree on its one output. The conversion itself is done by the HierarchyTree constructor.
 * Since the handler keeps no settings in its context, applyContext has nothing to do.
 */
#include "handlers/hierarchy/ZarnHierarchyToTree.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/HierarchyTree.h"

const HandlerDescription& ZarnHierarchyToTree::describe() {
  static const HandlerDescription description{HT_HIERARCHY_TO_TREE,
                                              &createHandlerOf<ZarnHierarchyToTree>,
                                              HandlerKind::CONVERSION,
                                              L"Hierarchy -> Tree",
                                              L"Handler which converts hierarchy into tree.",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Input link hierarchy", L"hie", LINK_HIERARCHY}},
                                              {{L"Output tree hierarchy", L"tree", HIERARCHY_TREE}}};
  return description;
}

ZarnHierarchyToTree::ZarnHierarchyToTree(ExecutionManagerInterface* owner,
                                         std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnHierarchyToTree::compute() {
  // inputObject throws a ZarnException when the input does not hold a LinkHierarchy, so no tree is
  // built. Otherwise the new tree is passed to publish as a raw pointer.
  publish(new HierarchyTree(inputObject<LinkHierarchy>(*this, 0)), outputs[0]);
}
