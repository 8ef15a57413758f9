/*
 * Keeps the complex hierarchy view's display type, depth and selected node, and stores them in a
 * context under DISP_TYPE, DISP_DEPTH and SEL_NODE. The texts are checked with the shared
 * definition rules.
 */
#include "framework/definitions/HierarchyEditorDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"

const wchar_t* const HierarchyEditorDefinition::kDisplayTypes[2] = {L"Standard Box", L"Split Box"};
const ContextKey<SimpleInt> HierarchyEditorDefinition::kDisplayType{L"DISP_TYPE", 0};
const ContextKey<SimpleInt> HierarchyEditorDefinition::kDisplayDepth{L"DISP_DEPTH", 5};
const ContextKey<SimpleInt> HierarchyEditorDefinition::kSelectedNode{L"SEL_NODE", -1};

void HierarchyEditorDefinition::initContext(HandlerContext& context) {
  for (const ContextKeyBase* key : keys()) key->reset(context);
  loadContext(context);
}

void HierarchyEditorDefinition::storeContext(HandlerContext& context) const {
  // The display type is stored as the combo index itself, while depth and node go through their
  // text fields, so text that does not parse becomes 0.
  kDisplayType.store(context, displayType);
  kDisplayDepth.store(context, fieldInt(depthText));
  kSelectedNode.store(context, fieldInt(selectedNodeText));
}

void HierarchyEditorDefinition::loadContext(const HandlerContext& context) {
  kDisplayType.readInto(context, displayType);
  loadField(context, kDisplayDepth, depthText);
  loadField(context, kSelectedNode, selectedNodeText);
}

bool HierarchyEditorDefinition::accepts() const { return acceptsHierarchyEditor(depthText, selectedNodeText); }

// The returned text joins a fixed prefix with the chosen entry; for example, index 1 gives
// "Hierarchy view (complex view) Split Box".
std::wstring HierarchyEditorDefinition::chooseDisplayType(int index) {
  displayType = index;
  return std::wstring(L"Hierarchy view (complex view) ") + kDisplayTypes[index];
}
