#include "framework/definitions/SpringEmbedderDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

void SpringEmbedderDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"USE_GPU", std::make_unique<SimpleBool>(true));
  context.setParameter(L"SPACIAL", std::make_unique<SimpleBool>(true));
  context.setParameter(L"MAX_ITERATIONS", std::make_unique<SimpleInt>(500));
  context.setParameter(L"KD_ITERATIONS", std::make_unique<SimpleInt>(4));
  context.setParameter(L"DISP_ITERATIONS", std::make_unique<SimpleInt>(50));
  context.setParameter(L"LIMIT_SIZE", std::make_unique<SimpleInt>(50));
  context.setParameter(L"MODEL", std::make_unique<SimpleInt>(1));
  loadContext(context);
}

void SpringEmbedderDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleBool>(context, L"USE_GPU", useGpu);
  storeValue<SimpleBool>(context, L"SPACIAL", spacial);
  storeValue<SimpleInt>(context, L"MAX_ITERATIONS", fieldInt(maxIterationsText));
  storeValue<SimpleInt>(context, L"KD_ITERATIONS", fieldInt(kdIterationsText));
  storeValue<SimpleInt>(context, L"DISP_ITERATIONS", fieldInt(dispIterationsText));
  storeValue<SimpleInt>(context, L"LIMIT_SIZE", fieldInt(limitSizeText));
  storeValue<SimpleInt>(context, L"MODEL", model);
}

void SpringEmbedderDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleBool>(context, L"USE_GPU", useGpu);
  readValue<SimpleBool>(context, L"SPACIAL", spacial);
  loadField<SimpleInt>(context, L"MAX_ITERATIONS", maxIterationsText);
  loadField<SimpleInt>(context, L"KD_ITERATIONS", kdIterationsText);
  loadField<SimpleInt>(context, L"DISP_ITERATIONS", dispIterationsText);
  loadField<SimpleInt>(context, L"LIMIT_SIZE", limitSizeText);
  readValue<SimpleInt>(context, L"MODEL", model);
}

bool SpringEmbedderDefinition::accepts() const {
  return (model == 0 || model == 1) &&
         acceptsSpringEmbedder(maxIterationsText, kdIterationsText, dispIterationsText, limitSizeText);
}
