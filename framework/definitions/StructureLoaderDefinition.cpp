/*
 * Keeps the structure type chosen by radio button and the DIRECTED flag, and stores them under
 * TYPE and DIRECTED. acceptsStructureLoader decides whether the chosen type is acceptable.
 */
#include "framework/definitions/StructureLoaderDefinition.h"

#include "framework/DefinitionRules.h"

// Each radio label carries the type number stored in TYPE. The order of the buttons is not the
// order of the numbers; for example, the third button stores 5 and the fourth stores 3.
const StructureLoaderDefinition::Choice StructureLoaderDefinition::kChoices[13] = {
    {L"Network", 1},         {L"Partition", 2},     {L"Vector (Int)", 5},    {L"Vector (Double)", 3},
    {L"Vector (Float)", 4},  {L"Vector (Bool)", 8}, {L"Vector (String)", 6}, {L"Vector (Style)", 9},
    {L"Permutation", 10},    {L"Cluster", 11},      {L"Hierarchy Tree", 12}, {L"Node Hierarchy", 13},
    {L"Link Hierarchy", 14},
};
const ContextKey<SimpleObjectType> StructureLoaderDefinition::kType{L"TYPE", 0};
const ContextKey<SimpleBool> StructureLoaderDefinition::kDirected{L"DIRECTED", false};

void StructureLoaderDefinition::initContext(HandlerContext& context) {
  kType.reset(context);
  kDirected.reset(context);
  loadContext(context);
}

void StructureLoaderDefinition::storeContext(HandlerContext& context) const {
  kType.store(context, type);
  kDirected.store(context, directed);
}

void StructureLoaderDefinition::loadContext(const HandlerContext& context) {
  kType.readInto(context, type);
  kDirected.readInto(context, directed);
}

bool StructureLoaderDefinition::accepts() const { return acceptsStructureLoader(type); }
