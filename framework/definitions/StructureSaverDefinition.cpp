/*
 * Moves the saver's two check boxes to and from a context under AUTO_OVERWRITE and PORTABLE. A new
 * context gets both reset to false before they are loaded back into the fields.
 */
#include "framework/definitions/StructureSaverDefinition.h"

const ContextKey<SimpleBool> StructureSaverDefinition::kAutoOverwrite{L"AUTO_OVERWRITE", false};
const ContextKey<SimpleBool> StructureSaverDefinition::kPortable{L"PORTABLE", false};

void StructureSaverDefinition::initContext(HandlerContext& context) {
  kAutoOverwrite.reset(context);
  kPortable.reset(context);
  loadContext(context);
}

void StructureSaverDefinition::storeContext(HandlerContext& context) const {
  kAutoOverwrite.store(context, autoOverwrite);
  kPortable.store(context, portable);
}

void StructureSaverDefinition::loadContext(const HandlerContext& context) {
  kAutoOverwrite.readInto(context, autoOverwrite);
  kPortable.readInto(context, portable);
}
