#pragma once

#include "framework/definitions/DefinitionModel.h"

// defStructureSaver: the check box "Allow automatic output file overwrite"
// (AUTO_OVERWRITE, SimpleBool; the saver replaces files either way) and the
// check box "Write networks in the portable form (igraph, networkx)"
// (PORTABLE, SimpleBool).
class StructureSaverDefinition : public DefinitionModel {
 public:
  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override { return true; }

  bool autoOverwrite = false;
  bool portable = false;
};
