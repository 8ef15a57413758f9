#pragma once

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defStructureSaver: the check box "Allow automatic output file overwrite".
// The saver replaces files either way.
class StructureSaverDefinition : public DefinitionModel {
 public:
  static const ContextKey<SimpleBool> kAutoOverwrite;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override { return true; }
  std::vector<const ContextKeyBase*> keys() const override { return {&kAutoOverwrite}; }

  bool autoOverwrite = false;
};
