#include "framework/definitions/HierarchyEditorDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

const wchar_t* const HierarchyEditorDefinition::kDisplayTypes[2] = {L"Standard Box", L"Split Box"};

void HierarchyEditorDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"DISP_TYPE", std::make_unique<SimpleInt>(0));
  context.setParameter(L"DISP_DEPTH", std::make_unique<SimpleInt>(5));
  context.setParameter(L"SEL_NODE", std::make_unique<SimpleInt>(-1));
  loadContext(context);
}

void HierarchyEditorDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleInt>(context, L"DISP_TYPE", displayType);
  storeValue<SimpleInt>(context, L"DISP_DEPTH", fieldInt(depthText));
  storeValue<SimpleInt>(context, L"SEL_NODE", fieldInt(selectedNodeText));
}

void HierarchyEditorDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleInt>(context, L"DISP_TYPE", displayType);
  loadField<SimpleInt>(context, L"DISP_DEPTH", depthText);
  loadField<SimpleInt>(context, L"SEL_NODE", selectedNodeText);
}

bool HierarchyEditorDefinition::accepts() const { return acceptsHierarchyEditor(depthText, selectedNodeText); }

std::wstring HierarchyEditorDefinition::chooseDisplayType(int index) {
  displayType = index;
  return std::wstring(L"Hierarchy view (complex view) ") + kDisplayTypes[index];
}
