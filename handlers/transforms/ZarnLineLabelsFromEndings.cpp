#include "handlers/transforms/ZarnLineLabelsFromEndings.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/LineLabels.h"

ZarnLineLabelsFromEndings::ZarnLineLabelsFromEndings(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_LINE_LABELS_FROM_ENDINGS, x, y, std::move(context)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Input network", L"net", NETWORK);
  declarePin(outputs[0], L"Line names formed from its ending names", L"labels", VECTORSTRING);
}

void ZarnLineLabelsFromEndings::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      publish(lineLabelsFromEndings(inputObject<Network>(*this, 0)).release(), outputs[0]);
    });
  }
  reportDone();
}
