#include "framework/definitions/RemoveFromNetworkDefinition.h"

#include "framework/DefinitionRules.h"
#include "framework/definitions/ContextValues.h"
#include "model/SimpleValues.h"

const wchar_t* const RemoveFromNetworkDefinition::kOptions[4] = {
    L"Remove All Edges", L"Remove All Arcs", L"Remove Multiple Lines", L"Remove Loops"};
const wchar_t* const RemoveFromNetworkDefinition::kSubOptions[5] = {
    L"Sum Values", L"Number of Lines", L"Min Value", L"Max Value", L"Single Line"};

void RemoveFromNetworkDefinition::initContext(HandlerContext& context) {
  context.setParameter(L"OPTION", std::make_unique<SimpleInt>(-1));
  context.setParameter(L"SUB_OPTION", std::make_unique<SimpleInt>(-1));
  loadContext(context);
}

void RemoveFromNetworkDefinition::storeContext(HandlerContext& context) const {
  storeValue<SimpleInt>(context, L"OPTION", option);
  storeValue<SimpleInt>(context, L"SUB_OPTION", subOption);
}

void RemoveFromNetworkDefinition::loadContext(const HandlerContext& context) {
  readValue<SimpleInt>(context, L"OPTION", option);
  readValue<SimpleInt>(context, L"SUB_OPTION", subOption);
}

bool RemoveFromNetworkDefinition::accepts() const { return acceptsRemoveFromNetwork(option, subOption); }

std::wstring RemoveFromNetworkDefinition::chooseOption(int index) {
  option = index;
  subOption = -1;
  return kOptions[index];
}
