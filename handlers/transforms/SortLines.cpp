#include "handlers/transforms/SortLines.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/SortedLines.h"
#include "model/SimpleValues.h"

SortLines::SortLines(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(owner, HT_SORT_LINES, L"Sort Lines", std::move(context), x, y),
      option_(contextValue<SimpleInt>(*this, L"OPTION", -1)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(outputs[0], L"Network with sorted lines", L"net", NETWORK);
}

void SortLines::applyContext() {
  const int option = contextValue<SimpleInt>(*this, L"OPTION", -1);
  if (option == option_) return;
  option_ = option;
  markOutputsObsolete(*this);
}

void SortLines::run() {
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      if (option_ != 0 && option_ != 1)
        throw ZarnException(formatText("Sort Lines: no such option (OPTION %d)", option_));
      publish(sortedLinesCopy(inputObject<Network>(*this, 0), option_ == 1).release(), outputs[0]);
    });
  }
  reportDone();
}
