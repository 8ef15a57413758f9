/*
 * Registers the union-weight and Bray-Curtis clustering handler. Its description has network and
 * keywords pins. Its engine is a LinkClusteringKey started with beginWithKeywords, with input 1 as
 * the keyword network.
 */
#include "handlers/linkclustering/ZarnLinkClusteringKey.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/linkclustering/engine/LinkClusteringKey.h"

const HandlerDescription& ZarnLinkClusteringKey::describe() {
  // Built once on the first call; true requests the "Keywords" input pin.
  static const HandlerDescription description =
      describeClustering(HT_LINK_CLUSTERING_KEY, &createHandlerOf<ZarnLinkClusteringKey>,
                         L"Link Clustering Keys", L"Link clustering with keys", true);
  return description;
}

ZarnLinkClusteringKey::ZarnLinkClusteringKey(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(describe(), owner, std::move(context), x, y) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringKey::beginClustering(const Network& network,
                                                                       LinkHierarchy& hierarchy,
                                                                       VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringKey>();
  // Input 1 is the keyword network from the second pin.
  engine->beginWithKeywords(network, inputObject<Network>(*this, 1), hierarchy, dissimilarities);
  return engine;
}
