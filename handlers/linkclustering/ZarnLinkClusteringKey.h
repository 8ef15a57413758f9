#pragma once
#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

// Link clustering of a network's edges by the union weight and then the
// Bray-Curtis dissimilarity of their keyword profiles.
class ZarnLinkClusteringKey : public ZarnLinkClusteringHandler {
 public:
  static const HandlerDescription& describe();

  ZarnLinkClusteringKey(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                        int y);

 protected:
  std::unique_ptr<LinkClustering> beginClustering(const Network& network, LinkHierarchy& hierarchy,
                                                  VectorDouble& dissimilarities) override;
};
