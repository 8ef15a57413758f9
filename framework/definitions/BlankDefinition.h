/*
 * Model for panels with no settings: every context operation does nothing, no keys are listed, and
 * the accept button is always enabled.
 */
#pragma once

#include "framework/definitions/DefinitionModel.h"

// defBlankParameter: no values; always accepts.
class BlankDefinition : public DefinitionModel {
 public:
  void initContext(HandlerContext& /*context*/) override {}
  void storeContext(HandlerContext& /*context*/) const override {}
  void loadContext(const HandlerContext& /*context*/) override {}
  bool accepts() const override { return true; }
  std::vector<const ContextKeyBase*> keys() const override { return {}; }
};
