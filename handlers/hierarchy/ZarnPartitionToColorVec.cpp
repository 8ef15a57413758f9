#include "handlers/hierarchy/ZarnPartitionToColorVec.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ClusterColor.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/TypedVectors.h"

ZarnPartitionToColorVec::ZarnPartitionToColorVec(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_PARTITION_TO_COLOR_VEC, x, y, std::move(context)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Input partition", L"clu", PARTITION);
  declarePin(outputs[0], L"Output color vector", L"col_vec", VECTORINT);
}

void ZarnPartitionToColorVec::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      const Partition& partition = inputObject<Partition>(*this, 0);
      auto colours = std::make_unique<VectorInt>(partition.size());
      for (int i = 1; i <= partition.size(); ++i)
        (*colours)[i] = partition[i] == 0 ? 0 : clusterColor(partition[i]);
      publish(colours.release(), outputs[0]);
    });
  }
  reportDone();
}
