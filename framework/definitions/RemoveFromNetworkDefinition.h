#pragma once
#include <string>

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defRemoveFromNetwork: which lines to remove (the combo index) and, for
// multiple lines, how to merge them (the radio index); -1 when nothing is chosen.
class RemoveFromNetworkDefinition : public DefinitionModel {
 public:
  static constexpr int kMultipleLines = 2;  // the option that shows the radio buttons
  static const wchar_t* const kOptions[4];
  static const wchar_t* const kSubOptions[5];
  static const ContextKey<SimpleInt> kOption;
  static const ContextKey<SimpleInt> kSubOption;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override { return {&kOption, &kSubOption}; }

  // Choosing a combo entry: clears the sub-option; returns the text for the
  // description field.
  std::wstring chooseOption(int index);
  // Choosing a radio button (only shown with the multiple-lines option).
  void chooseSubOption(int index) { subOption = index; }
  // Whether the radio buttons are shown.
  bool subOptionsShown() const { return option == kMultipleLines; }

  int option = -1;
  int subOption = -1;
};
