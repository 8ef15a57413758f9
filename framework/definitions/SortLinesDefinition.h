/*
 * Model of the sort lines panel: one combo index, option, stored under the single key kOption,
 * with kDirections holding the two labels the combo shows.
 */
#pragma once

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defSortLines: the sort direction (0 "Ascending", 1 "Descending", -1 none chosen).
class SortLinesDefinition : public DefinitionModel {
 public:
  static const wchar_t* const kDirections[2];
  static const ContextKey<SimpleInt> kOption;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override { return {&kOption}; }

  int option = -1;
};
