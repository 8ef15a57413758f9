#include "framework/definitions/DoubleSliderDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

void DoubleSliderDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"MIN", std::make_unique<SimpleDouble>(-1.0));
  context.setParameter(L"MAX", std::make_unique<SimpleDouble>(1.0));
  context.setParameter(L"DEFAULT", std::make_unique<SimpleDouble>(0.0));
  context.setParameter(L"STEPS", std::make_unique<SimpleInt>(100));
  loadContext(context);
}

void DoubleSliderDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleDouble>(context, L"MIN", fieldDouble(minText));
  storeValue<SimpleDouble>(context, L"MAX", fieldDouble(maxText));
  storeValue<SimpleDouble>(context, L"DEFAULT", fieldDouble(defaultText));
  storeValue<SimpleInt>(context, L"STEPS", fieldInt(stepsText));
}

void DoubleSliderDefinition::loadContext(const HandlerContext& context) {
  loadField<SimpleDouble>(context, L"MIN", minText);
  loadField<SimpleDouble>(context, L"MAX", maxText);
  loadField<SimpleDouble>(context, L"DEFAULT", defaultText);
  loadField<SimpleInt>(context, L"STEPS", stepsText);
}

bool DoubleSliderDefinition::accepts() const {
  return acceptsDoubleSlider(minText, maxText, defaultText, stepsText);
}
