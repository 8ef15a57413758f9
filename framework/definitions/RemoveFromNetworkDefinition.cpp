/*
 * Keeps which lines to remove and how multiple lines are merged, as combo and radio indexes. It
 * stores them under OPTION and SUB_OPTION and leaves the validity check to
 * acceptsRemoveFromNetwork.
 */
#include "framework/definitions/RemoveFromNetworkDefinition.h"

#include "framework/DefinitionRules.h"

const wchar_t* const RemoveFromNetworkDefinition::kOptions[4] = {
    L"Remove All Edges", L"Remove All Arcs", L"Remove Multiple Lines", L"Remove Loops"};
const wchar_t* const RemoveFromNetworkDefinition::kSubOptions[5] = {
    L"Sum Values", L"Number of Lines", L"Min Value", L"Max Value", L"Single Line"};
const ContextKey<SimpleInt> RemoveFromNetworkDefinition::kOption{L"OPTION", -1};
const ContextKey<SimpleInt> RemoveFromNetworkDefinition::kSubOption{L"SUB_OPTION", -1};

void RemoveFromNetworkDefinition::initContext(HandlerContext& context) {
  for (const ContextKeyBase* key : keys()) key->reset(context);
  loadContext(context);
}

void RemoveFromNetworkDefinition::storeContext(HandlerContext& context) const {
  kOption.store(context, option);
  kSubOption.store(context, subOption);
}

void RemoveFromNetworkDefinition::loadContext(const HandlerContext& context) {
  kOption.readInto(context, option);
  kSubOption.readInto(context, subOption);
}

bool RemoveFromNetworkDefinition::accepts() const { return acceptsRemoveFromNetwork(option, subOption); }

std::wstring RemoveFromNetworkDefinition::chooseOption(int index) {
  option = index;
  // Clears the merge choice on every option change, so a radio index picked under the
  // multiple-lines option is not carried over to another option or back again.
  subOption = -1;
  return kOptions[index];
}
