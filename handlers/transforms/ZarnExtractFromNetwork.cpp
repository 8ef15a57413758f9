/*
 * Registers the subnetwork-extraction handler, which has two inputs and two outputs.
 * beginTransform builds a SubnetworkExtractionWork from the network on input 0 and the partition
 * on input 1. When the last slice ends, the extracted network and partition are published to their
 * matching outputs. The handler reads no options, so its applyContext does nothing.
 */
#include "handlers/transforms/ZarnExtractFromNetwork.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/SubnetworkExtractionWork.h"

const HandlerDescription& ZarnExtractFromNetwork::describe() {
  static const HandlerDescription description{
      HT_EXTRACT_FROM_NETWORK,
      &createHandlerOf<ZarnExtractFromNetwork>,
      HandlerKind::ALGORITHM,
      L"Extract from network",
      L"",
      L"Extract from network",
      DefinitionPanel::BLANK,
      {},
      {{L"Network", L"net", ObjectType::NETWORK}, {L"Partition", L"par", ObjectType::PARTITION}},
      {{L"Extracted network", L"extnet", ObjectType::NETWORK},
       {L"Extracted partition", L"extpar", ObjectType::PARTITION}}};
  return description;
}

ZarnExtractFromNetwork::ZarnExtractFromNetwork(ExecutionManagerInterface* owner,
                                               std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y) {}

SlicedTransform::Transform ZarnExtractFromNetwork::beginTransform() {
  // Both inputs are passed by reference, so they are read from the handler's inputs while the
  // slices run.
  return transformOf(std::make_unique<SubnetworkExtractionWork>(inputObject<Network>(*this, 0),
                                                                inputObject<Partition>(*this, 1)),
                     [this](SubnetworkExtractionWork& extracted) {
                       // The network goes to output 0 and the partition to output 1, following the
                       // order of the description's outputs.
                       publish(extracted.takeNetwork().release(), outputs[0]);
                       publish(extracted.takePartition().release(), outputs[1]);
                     });
}
