#include "handlers/transforms/ZarnShrinkNetworkByPartition.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/Network.h"

ZarnShrinkNetworkByPartition::ZarnShrinkNetworkByPartition(ExecutionManagerInterface* owner,
                                                           std::unique_ptr<HandlerContext> context, int x,
                                                           int y)
    : Algorithm(owner, HT_SHRINK_NETWORK_BY_PARTITION, L"Shrink network by partition", std::move(context), x,
                y) {
  inputs.append(2);
  outputs.append(2);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(inputs[1], L"Partition", L"par", PARTITION);
  declarePin(outputs[0], L"Shrunken network", L"snet", UNKNOWN);
  declarePin(outputs[1], L"Shrunken partition", L"spar", UNKNOWN);
}

void ZarnShrinkNetworkByPartition::run() {
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      if (inputObject<Network>(*this, 0).vertexCount != inputObject<Partition>(*this, 1).size())
        throw ZarnException(L"Input network and partition size mismatch!");
    });
  }
  reportDone();
}
