#include "framework/definitions/SortLinesDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

const wchar_t* const SortLinesDefinition::kDirections[2] = {L"Ascending", L"Descending"};

void SortLinesDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"OPTION", std::make_unique<SimpleInt>(-1));
  loadContext(context);
}

void SortLinesDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleInt>(context, L"OPTION", option);
}

void SortLinesDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleInt>(context, L"OPTION", option);
}

bool SortLinesDefinition::accepts() const { return acceptsSortLines(option); }
