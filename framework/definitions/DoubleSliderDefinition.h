#pragma once
#include <string>

#include "framework/definitions/DefinitionModel.h"

// defDoubleSliderParameter: the range, default and steps of a double slider
// (MIN, MAX, DEFAULT as SimpleDouble, STEPS as SimpleInt).
class DoubleSliderDefinition : public DefinitionModel {
 public:
  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;

  std::wstring minText = L"-1.000000";
  std::wstring maxText = L"1.000000";
  std::wstring defaultText = L"0.000000";
  std::wstring stepsText = L"100";
};
