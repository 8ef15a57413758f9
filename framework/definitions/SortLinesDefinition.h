#pragma once

#include "framework/definitions/DefinitionModel.h"

// defSortLines: the sort direction (OPTION, SimpleInt: 0 "Ascending",
// 1 "Descending", -1 none chosen).
class SortLinesDefinition : public DefinitionModel {
 public:
  static const wchar_t* const kDirections[2];

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;

  int option = -1;
};
