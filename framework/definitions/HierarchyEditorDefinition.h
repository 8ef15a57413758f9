#pragma once
#include <string>

#include "framework/definitions/DefinitionModel.h"

// defHierarchyEditor: display type (combo index), display depth and selected
// node of the complex hierarchy view (DISP_TYPE, DISP_DEPTH, SEL_NODE, all
// SimpleInt).
class HierarchyEditorDefinition : public DefinitionModel {
 public:
  static const wchar_t* const kDisplayTypes[2];  // the combo box entries

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;

  // Choosing a combo entry; returns the text for the description field.
  std::wstring chooseDisplayType(int index);

  int displayType = 0;
  std::wstring depthText = L"5";
  std::wstring selectedNodeText = L"-1";
};
