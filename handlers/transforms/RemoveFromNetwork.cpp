/*
 * Registers the line-removal handler and runs it as a sliced transform over the network on input
 * 0. The OPTION and SUB_OPTION values are read from the context at construction and cached.
 * applyContext compares them with the cache, and beginTransform checks them before handing them to
 * a LineRemoval work, whose result becomes output 0.
 */
#include "handlers/transforms/RemoveFromNetwork.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/RemoveFromNetworkDefinition.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/LineRemoval.h"
#include "model/TextConversion.h"

const HandlerDescription& RemoveFromNetwork::describe() {
  static const HandlerDescription description{HT_REMOVE_FROM_NETWORK,
                                              &createHandlerOf<RemoveFromNetwork>,
                                              HandlerKind::ALGORITHM,
                                              L"Remove lines",
                                              L"",
                                              L"Remove lines",
                                              DefinitionPanel::REMOVE_FROM_NETWORK,
                                              {},
                                              {{L"Network", L"net", ObjectType::NETWORK}},
                                              {{L"Clean network", L"net", ObjectType::NETWORK}}};
  return description;
}

RemoveFromNetwork::RemoveFromNetwork(ExecutionManagerInterface* owner,
                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y),
      option_(RemoveFromNetworkDefinition::kOption.read(this->context())),
      subOption_(RemoveFromNetworkDefinition::kSubOption.read(this->context())) {}

void RemoveFromNetwork::applyContext() {
  const int option = RemoveFromNetworkDefinition::kOption.read(context());
  const int subOption = RemoveFromNetworkDefinition::kSubOption.read(context());
  // Unchanged options return early, so a repeated applyContext leaves the current output valid.
  if (option == option_ && subOption == subOption_) return;
  option_ = option;
  subOption_ = subOption;
  markOutputsObsolete(*this);
}

SlicedTransform::Transform RemoveFromNetwork::beginTransform() {
  // SUB_OPTION is checked only for REMOVE_MULTIPLE_LINES, where it must be a merge rule; other
  // options ignore it. Checking here makes a bad plan fail before any slice runs.
  if (!isRemovalOption(option_) || (option_ == REMOVE_MULTIPLE_LINES && !isMergeRule(subOption_)))
    throw ZarnException(
        formatText("Remove lines: no such option (OPTION %d, SUB_OPTION %d)", option_, subOption_));
  // The closure passes ownership of the finished network to output 0.
  return transformOf(std::make_unique<LineRemoval>(inputObject<Network>(*this, 0), option_, subOption_),
                     [this](LineRemoval& removal) { publish(removal.takeResult().release(), outputs[0]); });
}
