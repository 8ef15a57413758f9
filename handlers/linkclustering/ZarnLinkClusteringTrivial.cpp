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

void ZarnLinkClusteringTrivial::cluster(const Network& network, LinkHierarchy& hierarchy,
                                        VectorDouble& dissimilarities) {
  LinkClusteringTrivial().run(network, hierarchy, dissimilarities);
}
