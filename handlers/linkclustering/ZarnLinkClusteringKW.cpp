/*
 * Registers the keyword-profile clustering handler. Its description adds a "Keywords" pin to the
 * network pin. The engine it makes reads input 1 as the keyword network and starts with
 * beginWithKeywords.
 */
#include "handlers/linkclustering/ZarnLinkClusteringKW.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/linkclustering/engine/LinkClusteringKW.h"

const HandlerDescription& ZarnLinkClusteringKW::describe() {
  // A function-local static, so the description is built once, on the first call.
  static const HandlerDescription description =
      describeClustering(HT_LINK_CLUSTERING_KW, &createHandlerOf<ZarnLinkClusteringKW>,
                         L"Link Clustering Keywords", L"Link clustering with keywords", true);
  return description;
}

ZarnLinkClusteringKW::ZarnLinkClusteringKW(ExecutionManagerInterface* owner,
                                           std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(describe(), owner, std::move(context), x, y) {}

std::unique_ptr<LinkClustering> ZarnLinkClusteringKW::beginClustering(const Network& network,
                                                                      LinkHierarchy& hierarchy,
                                                                      VectorDouble& dissimilarities) {
  auto engine = std::make_unique<LinkClusteringKW>();
  // Input 1 is the "Keywords" pin, which describeClustering adds because keywords is true.
  engine->beginWithKeywords(network, inputObject<Network>(*this, 1), hierarchy, dissimilarities);
  return engine;
}
