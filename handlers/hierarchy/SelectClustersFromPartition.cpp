#include "handlers/hierarchy/SelectClustersFromPartition.h"

#include <set>

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/TypedVectors.h"

SelectClustersFromPartition::SelectClustersFromPartition(ExecutionManagerInterface* owner,
                                                         std::unique_ptr<HandlerContext> context, int x,
                                                         int y)
    : ZarnHandler(owner, 2, HT_SELECT_CLUSTERS_FROM_PARTITION, x, y, std::move(context)) {
  inputs.append(2);
  outputs.append(1);
  declarePin(inputs[0], L"Partition", L"clu", PARTITION);
  declarePin(inputs[1], L"Cluster(s) vector", L"sel", VECTORINT);
  declarePin(outputs[0], L"Partition", L"sclu", PARTITION);
}

void SelectClustersFromPartition::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      const Partition& partition = inputObject<Partition>(*this, 0);
      const VectorInt& chosen = inputObject<VectorInt>(*this, 1);
      std::set<int> clusters;
      for (int i = 1; i <= chosen.size(); ++i) clusters.insert(chosen[i]);
      auto selection = std::make_unique<Partition>(partition.size());
      for (int i = 1; i <= partition.size(); ++i)
        (*selection)[i] = clusters.count(partition[i]) ? partition[i] : 0;
      publish(selection.release(), outputs[0]);
    });
  }
  reportDone();
}
