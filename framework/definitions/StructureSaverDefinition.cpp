#include "framework/definitions/StructureSaverDefinition.h"

#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

void StructureSaverDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"AUTO_OVERWRITE", std::make_unique<SimpleBool>(false));
  context.setParameter(L"PORTABLE", std::make_unique<SimpleBool>(false));
  loadContext(context);
}

void StructureSaverDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleBool>(context, L"AUTO_OVERWRITE", autoOverwrite);
  storeValue<SimpleBool>(context, L"PORTABLE", portable);
}

void StructureSaverDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleBool>(context, L"AUTO_OVERWRITE", autoOverwrite);
  readValue<SimpleBool>(context, L"PORTABLE", portable);
}
