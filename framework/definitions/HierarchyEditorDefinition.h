#pragma once
#include <string>

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defHierarchyEditor: display type (combo index), display depth and selected
// node of the complex hierarchy view.
class HierarchyEditorDefinition : public DefinitionModel {
 public:
  static const wchar_t* const kDisplayTypes[2];  // the combo box entries
  static const ContextKey<SimpleInt> kDisplayType;
  static const ContextKey<SimpleInt> kDisplayDepth;
  static const ContextKey<SimpleInt> kSelectedNode;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override {
    return {&kDisplayType, &kDisplayDepth, &kSelectedNode};
  }

  // Choosing a combo entry; returns the text for the description field.
  std::wstring chooseDisplayType(int index);

  int displayType = 0;
  std::wstring depthText = L"5";
  std::wstring selectedNodeText = L"-1";
};
