#pragma once

#include "framework/definitions/DefinitionModel.h"

// defStructureSaver: the check box "Allow automatic output file overwrite"
// (AUTO_OVERWRITE, SimpleBool). The saver replaces files either way.
class StructureSaverDefinition : public DefinitionModel {
 public:
  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override { return true; }

  bool autoOverwrite = false;
};
