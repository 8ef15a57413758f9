/*
 * Keeps the sort direction as an index into kDirections, stored under OPTION. A new context gets
 * -1, so no direction is chosen until one is picked.
 */
#include "framework/definitions/SortLinesDefinition.h"

#include "framework/DefinitionRules.h"

const wchar_t* const SortLinesDefinition::kDirections[2] = {L"Ascending", L"Descending"};
const ContextKey<SimpleInt> SortLinesDefinition::kOption{L"OPTION", -1};

void SortLinesDefinition::initContext(HandlerContext& context) {
  kOption.reset(context);
  loadContext(context);
}

void SortLinesDefinition::storeContext(HandlerContext& context) const { kOption.store(context, option); }

void SortLinesDefinition::loadContext(const HandlerContext& context) { kOption.readInto(context, option); }

bool SortLinesDefinition::accepts() const { return acceptsSortLines(option); }
