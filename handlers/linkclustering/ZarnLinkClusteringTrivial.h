#pragma once
#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

// Link clustering of a network's edges by the overlap of their vertex sets.
class ZarnLinkClusteringTrivial : public ZarnLinkClusteringHandler {
 public:
  static const HandlerDescription& describe();

  ZarnLinkClusteringTrivial(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                            int y);

 protected:
  std::unique_ptr<LinkClustering> beginClustering(const Network& network, LinkHierarchy& hierarchy,
                                                  VectorDouble& dissimilarities) override;
};
