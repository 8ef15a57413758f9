/*
 * Keeps the double slider's range, default and step count as text fields and moves them to and
 * from a handler context under the MIN, MAX, DEFAULT and STEPS keys.
 */
#include "framework/definitions/DoubleSliderDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"

const ContextKey<SimpleDouble> DoubleSliderDefinition::kMin{L"MIN", -1.0};
const ContextKey<SimpleDouble> DoubleSliderDefinition::kMax{L"MAX", 1.0};
const ContextKey<SimpleDouble> DoubleSliderDefinition::kDefault{L"DEFAULT", 0.0};
const ContextKey<SimpleInt> DoubleSliderDefinition::kSteps{L"STEPS", 100};

void DoubleSliderDefinition::initContext(HandlerContext& context) {
  // Resets every key before loading, so the fields of a new context read MIN -1, MAX 1, DEFAULT 0
  // and STEPS 100.
  for (const ContextKeyBase* key : keys()) key->reset(context);
  loadContext(context);
}

void DoubleSliderDefinition::storeContext(HandlerContext& context) const {
  // Text that does not parse is stored as 0, through fieldDouble and fieldInt.
  kMin.store(context, fieldDouble(minText));
  kMax.store(context, fieldDouble(maxText));
  kDefault.store(context, fieldDouble(defaultText));
  kSteps.store(context, fieldInt(stepsText));
}

void DoubleSliderDefinition::loadContext(const HandlerContext& context) {
  loadField(context, kMin, minText);
  loadField(context, kMax, maxText);
  loadField(context, kDefault, defaultText);
  loadField(context, kSteps, stepsText);
}

bool DoubleSliderDefinition::accepts() const {
  return acceptsDoubleSlider(minText, maxText, defaultText, stepsText);
}

std::wstring DoubleSliderDefinition::problem() const {
  return doubleSliderProblem(minText, maxText, defaultText, stepsText);
}
