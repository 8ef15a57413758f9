#include "handlers/transforms/ZarnExtractFromNetwork.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/SubnetworkExtraction.h"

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
      {{L"Network", L"net", NETWORK}, {L"Partition", L"par", PARTITION}},
      {{L"Extracted network", L"extnet", NETWORK}, {L"Extracted partition", L"extpar", PARTITION}}};
  return description;
}

ZarnExtractFromNetwork::ZarnExtractFromNetwork(ExecutionManagerInterface* owner,
                                               std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnExtractFromNetwork::compute() {
  SubnetworkExtraction extracted(inputObject<Network>(*this, 0), inputObject<Partition>(*this, 1));
  publish(extracted.network.release(), outputs[0]);
  publish(extracted.partition.release(), outputs[1]);
}
