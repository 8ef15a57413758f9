#pragma once
#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

// Link clustering of a network's edges by the L1 distance of their keyword
// profiles, taken from a two-mode keyword network.
class ZarnLinkClusteringKW : public ZarnLinkClusteringHandler {
 public:
  static const HandlerDescription& describe();

  ZarnLinkClusteringKW(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                       int y);

 protected:
  std::unique_ptr<LinkClustering> beginClustering(const Network& network, LinkHierarchy& hierarchy,
                                                  VectorDouble& dissimilarities) override;
};
