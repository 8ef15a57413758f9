#include "framework/definitions/StructureLoaderDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

const StructureLoaderDefinition::Choice StructureLoaderDefinition::kChoices[13] = {
    {L"Network", 1},          {L"Partition", 2},       {L"Vector (Int)", 5},    {L"Vector (Double)", 3},
    {L"Vector (Float)", 4},   {L"Vector (Bool)", 8},   {L"Vector (String)", 6}, {L"Vector (Style)", 9},
    {L"Permutation", 10},     {L"Cluster", 11},        {L"Hierarchy Tree", 12}, {L"Node Hierarchy", 13},
    {L"Link Hierarchy", 14},
};

void StructureLoaderDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"TYPE", std::make_unique<SimpleObjectType>(0));
  loadContext(context);
}

void StructureLoaderDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleObjectType>(context, L"TYPE", type);
}

void StructureLoaderDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleObjectType>(context, L"TYPE", type);
}

bool StructureLoaderDefinition::accepts() const { return acceptsStructureLoader(type); }
