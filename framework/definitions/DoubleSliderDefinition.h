/*
 * Model of the double slider definition panel. The static keys name the context parameters and
 * their defaults, and the public text fields hold what the panel's edit controls show.
 */
#pragma once
#include <string>

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defDoubleSliderParameter: the range, default and steps of a double slider.
class DoubleSliderDefinition : public DefinitionModel {
 public:
  static const ContextKey<SimpleDouble> kMin;
  static const ContextKey<SimpleDouble> kMax;
  static const ContextKey<SimpleDouble> kDefault;
  static const ContextKey<SimpleInt> kSteps;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::wstring problem() const override;
  std::vector<const ContextKeyBase*> keys() const override { return {&kMin, &kMax, &kDefault, &kSteps}; }

  // The initial texts equal the key defaults as fieldText formats them; for example, -1.0 with
  // "%f" gives "-1.000000".
  std::wstring minText = L"-1.000000";
  std::wstring maxText = L"1.000000";
  std::wstring defaultText = L"0.000000";
  std::wstring stepsText = L"100";
};
