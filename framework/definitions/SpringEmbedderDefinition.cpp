/*
 * Keeps the spring embedder's switches, iteration texts and layout model, and moves them between
 * the fields and a context under seven keys. accepts() checks the model index here and checks the
 * texts with acceptsSpringEmbedder.
 */
#include "framework/definitions/SpringEmbedderDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"

const ContextKey<SimpleBool> SpringEmbedderDefinition::kUseGpu{L"USE_GPU", true};
const ContextKey<SimpleBool> SpringEmbedderDefinition::kSpacial{L"SPACIAL", true};
const ContextKey<SimpleInt> SpringEmbedderDefinition::kMaxIterations{L"MAX_ITERATIONS", 500};
const ContextKey<SimpleInt> SpringEmbedderDefinition::kKdIterations{L"KD_ITERATIONS", 4};
const ContextKey<SimpleInt> SpringEmbedderDefinition::kDispIterations{L"DISP_ITERATIONS", 50};
const ContextKey<SimpleInt> SpringEmbedderDefinition::kLimitSize{L"LIMIT_SIZE", 50};
const ContextKey<SimpleInt> SpringEmbedderDefinition::kModel{L"MODEL", kPlainModel};

void SpringEmbedderDefinition::initContext(HandlerContext& context) {
  for (const ContextKeyBase* key : keys()) key->reset(context);
  // Overrides the reset default of MODEL, the plain model, with the electrical model for new
  // handlers. This line must come after the reset loop, which would otherwise put the plain model
  // back.
  kModel.store(context, kElectricalModel);
  loadContext(context);
}

void SpringEmbedderDefinition::storeContext(HandlerContext& context) const {
  kUseGpu.store(context, useGpu);
  kSpacial.store(context, spacial);
  kMaxIterations.store(context, fieldInt(maxIterationsText));
  kKdIterations.store(context, fieldInt(kdIterationsText));
  kDispIterations.store(context, fieldInt(dispIterationsText));
  kLimitSize.store(context, fieldInt(limitSizeText));
  kModel.store(context, model);
}

void SpringEmbedderDefinition::loadContext(const HandlerContext& context) {
  kUseGpu.readInto(context, useGpu);
  kSpacial.readInto(context, spacial);
  loadField(context, kMaxIterations, maxIterationsText);
  loadField(context, kKdIterations, kdIterationsText);
  loadField(context, kDispIterations, dispIterationsText);
  loadField(context, kLimitSize, limitSizeText);
  kModel.readInto(context, model);
}

bool SpringEmbedderDefinition::accepts() const {
  // Any model index other than 0 or 1, such as 2 read from a context, disables the accept button
  // whatever the texts say.
  return (model == kPlainModel || model == kElectricalModel) &&
         acceptsSpringEmbedder(maxIterationsText, kdIterationsText, dispIterationsText, limitSizeText);
}
