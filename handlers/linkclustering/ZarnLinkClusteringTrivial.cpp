#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"

ZarnLinkClusteringTrivial::ZarnLinkClusteringTrivial(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnLinkClusteringHandler(owner, HT_LINK_CLUSTERING_TRIVIAL, L"Link clustering trivial",
                                std::move(context), x, y, false) {}

void ZarnLinkClusteringTrivial::cluster(const Network& network, LinkHierarchy& hierarchy,
                                        VectorDouble& dissimilarities) {
  LinkClusteringTrivial().run(network, hierarchy, dissimilarities);
}
