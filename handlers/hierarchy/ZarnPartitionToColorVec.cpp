/*
 * Turns a partition into a vector of packed colours of the same size. Each cluster number gets its
 * colour from clusterColor, while cluster 0 keeps colour 0.
 */
#include "handlers/hierarchy/ZarnPartitionToColorVec.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ClusterColor.h"
#include "handlers/HandlerInputs.h"
#include "model/TypedVectors.h"

const HandlerDescription& ZarnPartitionToColorVec::describe() {
  static const HandlerDescription description{
      HT_PARTITION_TO_COLOR_VEC,
      &createHandlerOf<ZarnPartitionToColorVec>,
      HandlerKind::CONVERSION,
      L"Partition -> Color Vector",
      L"Handler which converts partition to a vector of fixed colors.",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input partition", L"clu", PARTITION}},
      {{L"Output color vector", L"col_vec", VECTORINT}}};
  return description;
}

ZarnPartitionToColorVec::ZarnPartitionToColorVec(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnPartitionToColorVec::compute() {
  const Partition& partition = inputObject<Partition>(*this, 0);
  auto colours = std::make_unique<VectorInt>(partition.size());
  // Entries are indexed 1..size. Cluster 0 maps straight to 0 and never reaches clusterColor.
  for (int i = 1; i <= partition.size(); ++i)
    (*colours)[i] = partition[i] == 0 ? 0 : clusterColor(partition[i]);
  publish(colours.release(), outputs[0]);
}
