/*
 * Keeps only the chosen clusters of a partition. The cluster numbers listed in the VECTORINT input
 * are put into a set. Each vertex whose cluster is in that set keeps its number, and every other
 * vertex gets 0.
 */
#include "handlers/hierarchy/SelectClustersFromPartition.h"

#include <set>

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/TypedVectors.h"

const HandlerDescription& SelectClustersFromPartition::describe() {
  static const HandlerDescription description{
      HT_SELECT_CLUSTERS_FROM_PARTITION,
      &createHandlerOf<SelectClustersFromPartition>,
      HandlerKind::CONVERSION,
      L"Select Cluster(s) from partition",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Partition", L"clu", PARTITION}, {L"Cluster(s) vector", L"sel", VECTORINT}},
      {{L"Partition", L"sclu", PARTITION}}};
  return description;
}

SelectClustersFromPartition::SelectClustersFromPartition(ExecutionManagerInterface* owner,
                                                         std::unique_ptr<HandlerContext> context, int x,
                                                         int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void SelectClustersFromPartition::compute() {
  const Partition& partition = inputObject<Partition>(*this, 0);
  const VectorInt& chosen = inputObject<VectorInt>(*this, 1);
  std::set<int> clusters;
  // Both vectors are indexed from 1. Duplicate numbers in the chosen list collapse in the set, and
  // an empty list sets every vertex to 0.
  for (int i = 1; i <= chosen.size(); ++i) clusters.insert(chosen[i]);
  auto selection = std::make_unique<Partition>(partition.size());
  for (int i = 1; i <= partition.size(); ++i)
    (*selection)[i] = clusters.count(partition[i]) ? partition[i] : 0;
  publish(selection.release(), outputs[0]);
}
