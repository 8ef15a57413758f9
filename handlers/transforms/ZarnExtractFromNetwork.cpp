#include "handlers/transforms/ZarnExtractFromNetwork.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/SubnetworkExtraction.h"

ZarnExtractFromNetwork::ZarnExtractFromNetwork(ExecutionManagerInterface* owner,
                                               std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(owner, HT_EXTRACT_FROM_NETWORK, L"Extract from network", std::move(context), x, y) {
  inputs.append(2);
  outputs.append(2);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(inputs[1], L"Partition", L"par", PARTITION);
  declarePin(outputs[0], L"Extracted network", L"extnet", NETWORK);
  declarePin(outputs[1], L"Extracted partition", L"extpar", PARTITION);
}

void ZarnExtractFromNetwork::run() {
  if (outputs[0].obsolete || outputs[1].obsolete) {
    reportingFailure(*this, [this] {
      SubnetworkExtraction extracted(inputObject<Network>(*this, 0), inputObject<Partition>(*this, 1));
      publish(extracted.network.release(), outputs[0]);
      publish(extracted.partition.release(), outputs[1]);
    });
  }
  reportDone();
}
