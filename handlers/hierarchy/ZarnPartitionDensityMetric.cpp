#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "model/Network.h"

const HandlerDescription& ZarnPartitionDensityMetric::describe() {
  static const HandlerDescription description{HT_PARTITION_DENSITY_METRIC,
                                              &createHandlerOf<ZarnPartitionDensityMetric>,
                                              HandlerKind::CONVERSION,
                                              L"Generate Partition Density Metric",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Input tree hierarchy", L"tree", HIERARCHY_TREE},
                                               {L"Input dissimilarity", L"dissim", VECTORDOUBLE},
                                               {L"Network", L"net", NETWORK}},
                                              {{L"Partition density metric", L"pd", VECTORDOUBLE}}};
  return description;
}

ZarnPartitionDensityMetric::ZarnPartitionDensityMetric(ExecutionManagerInterface* owner,
                                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnPartitionDensityMetric::compute() {
  PartitionDensityProfile profile(inputObject<HierarchyTree>(*this, 0), inputObject<VectorDouble>(*this, 1),
                                  inputObject<Network>(*this, 2));
  publish(profile.run().release(), outputs[0]);
}
