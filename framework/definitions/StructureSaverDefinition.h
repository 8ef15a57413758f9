#pragma once

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defStructureSaver: the check box "Allow automatic output file overwrite"
// (the saver replaces files either way) and the check box "Write networks in
// the portable form (igraph, networkx)".
class StructureSaverDefinition : public DefinitionModel {
 public:
  static const ContextKey<SimpleBool> kAutoOverwrite;
  static const ContextKey<SimpleBool> kPortable;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override { return true; }
  std::vector<const ContextKeyBase*> keys() const override { return {&kAutoOverwrite, &kPortable}; }

  bool autoOverwrite = false;
  bool portable = false;
};
