/*
 * Registers the handler as a plain, unsliced algorithm whose compute only compares the network's
 * vertex count with the partition's size and throws on a mismatch. Both outputs are declared with
 * type UNKNOWN, and compute publishes nothing to them.
 */
#include "handlers/transforms/ZarnShrinkNetworkByPartition.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/Network.h"

const HandlerDescription& ZarnShrinkNetworkByPartition::describe() {
  static const HandlerDescription description{
      HT_SHRINK_NETWORK_BY_PARTITION,
      &createHandlerOf<ZarnShrinkNetworkByPartition>,
      HandlerKind::ALGORITHM,
      L"Shrink network by partition",
      L"",
      L"Shrink network by partition",
      DefinitionPanel::BLANK,
      {},
      {{L"Network", L"net", NETWORK}, {L"Partition", L"par", PARTITION}},
      {{L"Shrunken network", L"snet", UNKNOWN}, {L"Shrunken partition", L"spar", UNKNOWN}}};
  return description;
}

ZarnShrinkNetworkByPartition::ZarnShrinkNetworkByPartition(ExecutionManagerInterface* owner,
                                                           std::unique_ptr<HandlerContext> context, int x,
                                                           int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnShrinkNetworkByPartition::compute() {
  // A network of 10 vertices with a 9-entry partition throws here. Equal sizes return without
  // effect.
  if (inputObject<Network>(*this, 0).vertexCount != inputObject<Partition>(*this, 1).size())
    throw ZarnException(L"Input network and partition size mismatch!");
}
