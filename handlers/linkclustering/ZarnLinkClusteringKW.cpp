#include "handlers/linkclustering/ZarnLinkClusteringKW.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/linkclustering/engine/LinkClusteringKW.h"

ZarnLinkClusteringKW::ZarnLinkClusteringKW(ExecutionManagerInterface* owner,
                                           std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(owner, HT_LINK_CLUSTERING_KW, L"Link clustering with keywords",
                                std::move(context), x, y, true) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringKW::beginClustering(const Network& network,
                                                                      LinkHierarchy& hierarchy,
                                                                      VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringKW>();
  engine->beginWithKeywords(network, inputObject<Network>(*this, 1), hierarchy, dissimilarities);
  return engine;
}
