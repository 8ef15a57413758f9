#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "model/Network.h"

ZarnPartitionDensityMetric::ZarnPartitionDensityMetric(ExecutionManagerInterface* owner,
                                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_PARTITION_DENSITY_METRIC, x, y, std::move(context)) {
  inputs.append(3);
  outputs.append(1);
  declarePin(inputs[0], L"Input tree hierarchy", L"tree", HIERARCHY_TREE);
  declarePin(inputs[1], L"Input dissimilarity", L"dissim", VECTORDOUBLE);
  declarePin(inputs[2], L"Network", L"net", NETWORK);
  declarePin(outputs[0], L"Partition density metric", L"pd", VECTORDOUBLE);
}

void ZarnPartitionDensityMetric::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      PartitionDensityProfile profile(inputObject<HierarchyTree>(*this, 0),
                                      inputObject<VectorDouble>(*this, 1), inputObject<Network>(*this, 2));
      publish(profile.run().release(), outputs[0]);
    });
  }
  reportDone();
}
