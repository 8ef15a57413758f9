#include "framework/definitions/StructureSaverDefinition.h"

const ContextKey<SimpleBool> StructureSaverDefinition::kAutoOverwrite{L"AUTO_OVERWRITE", false};

void StructureSaverDefinition::initContext(HandlerContext& context) {
  kAutoOverwrite.reset(context);
  loadContext(context);
}

void StructureSaverDefinition::storeContext(HandlerContext& context) const {
  kAutoOverwrite.store(context, autoOverwrite);
}

void StructureSaverDefinition::loadContext(const HandlerContext& context) {
  kAutoOverwrite.readInto(context, autoOverwrite);
}
