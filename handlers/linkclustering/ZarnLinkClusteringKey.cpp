#include "handlers/linkclustering/ZarnLinkClusteringKey.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"

ZarnLinkClusteringKey::ZarnLinkClusteringKey(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(owner, HT_LINK_CLUSTERING_KEY, L"Link clustering with keys",
                                std::move(context), x, y, true) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringKey::beginClustering(const Network& network,
                                                                       LinkHierarchy& hierarchy,
                                                                       VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringKey>();
  engine->beginWithKeywords(network, inputObject<Network>(*this, 1), hierarchy, dissimilarities);
  return engine;
}
