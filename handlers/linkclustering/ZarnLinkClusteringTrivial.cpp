/*
 * Registers the vertex-overlap clustering handler. Its only input is the network, because
 * describeClustering gets keywords false. Its engine is a LinkClusteringTrivial started with
 * begin, which takes no keyword network.
 */
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"

const HandlerDescription& ZarnLinkClusteringTrivial::describe() {
  static const HandlerDescription description =
      describeClustering(HT_LINK_CLUSTERING_TRIVIAL, &createHandlerOf<ZarnLinkClusteringTrivial>,
                         L"Link Clustering Trivial", L"Link clustering trivial", false);
  return description;
}

ZarnLinkClusteringTrivial::ZarnLinkClusteringTrivial(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(describe(), owner, std::move(context), x, y) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringTrivial::beginClustering(const Network& network,
                                                                           LinkHierarchy& hierarchy,
                                                                           VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringTrivial>();
  // begin, not beginWithKeywords: this engine needs only the network.
  engine->begin(network, hierarchy, dissimilarities);
  return engine;
}
