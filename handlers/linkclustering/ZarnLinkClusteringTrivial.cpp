#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"

ZarnLinkClusteringTrivial::ZarnLinkClusteringTrivial(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(owner, HT_LINK_CLUSTERING_TRIVIAL, L"Link clustering trivial",
                                std::move(context), x, y, false) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringTrivial::beginClustering(const Network& network,
                                                                           LinkHierarchy& hierarchy,
                                                                           VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringTrivial>();
  engine->begin(network, hierarchy, dissimilarities);
  return engine;
}
