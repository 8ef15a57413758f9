/*
 * Wires the Authors x Clusters conversion into the sliced-transform framework; its inputs are a
 * network and a link partition, and its one output is a network.
 */
#include "handlers/transforms/GenAuthorCluster.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/AuthorClusterNetwork.h"

const HandlerDescription& GenAuthorCluster::describe() {
  static const HandlerDescription description{
      HT_GEN_AUTHOR_CLUSTER,
      &createHandlerOf<GenAuthorCluster>,
      HandlerKind::CONVERSION,
      L"Generate Author x Cluster network",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Network", L"net", ObjectType::NETWORK}, {L"Link partition", L"clu", ObjectType::PARTITION}},
      {{L"Authors x Clusters", L"acnet", ObjectType::NETWORK}}};
  return description;
}

GenAuthorCluster::GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                   int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y) {}

SlicedTransform::Transform GenAuthorCluster::beginTransform() {
  // The work object is built from both inputs, read by pin index, when the transform begins; the
  // callback passed with it publishes the work's taken result to the only output.
  return transformOf(
      std::make_unique<AuthorClusterNetwork>(inputObject<Network>(*this, 0),
                                             inputObject<Partition>(*this, 1)),
      [this](AuthorClusterNetwork& joined) { publish(joined.takeResult().release(), outputs[0]); });
}
