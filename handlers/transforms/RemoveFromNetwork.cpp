#include "handlers/transforms/RemoveFromNetwork.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/LineRemoval.h"
#include "model/SimpleValues.h"

RemoveFromNetwork::RemoveFromNetwork(ExecutionManagerInterface* owner,
                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(owner, HT_REMOVE_FROM_NETWORK, L"Remove lines", std::move(context), x, y),
      option_(contextValue<SimpleInt>(*this, L"OPTION", -1)),
      subOption_(contextValue<SimpleInt>(*this, L"SUB_OPTION", -1)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(outputs[0], L"Clean network", L"net", NETWORK);
}

void RemoveFromNetwork::applyContext() {
  const int option = contextValue<SimpleInt>(*this, L"OPTION", -1);
  const int subOption = contextValue<SimpleInt>(*this, L"SUB_OPTION", -1);
  if (option == option_ && subOption == subOption_) return;
  option_ = option;
  subOption_ = subOption;
  markOutputsObsolete(*this);
}

void RemoveFromNetwork::run() {
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      if (!isRemovalOption(option_) || (option_ == REMOVE_MULTIPLE_LINES && !isMergeRule(subOption_)))
        throw ZarnException(
            formatText("Remove lines: no such option (OPTION %d, SUB_OPTION %d)", option_, subOption_));
      publish(removeFromNetwork(inputObject<Network>(*this, 0), option_, subOption_).release(), outputs[0]);
    });
  }
  reportDone();
}
