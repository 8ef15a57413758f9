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
      {{L"Network", L"net", NETWORK}, {L"Link partition", L"clu", PARTITION}},
      {{L"Authors x Clusters", L"acnet", NETWORK}}};
  return description;
}

GenAuthorCluster::GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                   int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void GenAuthorCluster::compute() {
  publish(authorClusterNetwork(inputObject<Network>(*this, 0), inputObject<Partition>(*this, 1)).release(),
          outputs[0]);
}
