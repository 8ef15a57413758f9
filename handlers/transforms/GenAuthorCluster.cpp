#include "handlers/transforms/GenAuthorCluster.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/AuthorClusterNetwork.h"

GenAuthorCluster::GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                   int x, int y)
    : ZarnHandler(owner, 2, HT_GEN_AUTHOR_CLUSTER, x, y, std::move(context)) {
  inputs.append(2);
  outputs.append(1);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(inputs[1], L"Link partition", L"clu", PARTITION);
  declarePin(outputs[0], L"Authors x Clusters", L"acnet", NETWORK);
}

void GenAuthorCluster::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      publish(
          authorClusterNetwork(inputObject<Network>(*this, 0), inputObject<Partition>(*this, 1)).release(),
          outputs[0]);
    });
  }
  reportDone();
}
