#include "handlers/linkclustering/ZarnLinkClusteringRerezav.h"

#include "framework/ZarnHandlerType.h"

ZarnLinkClusteringRerezav::ZarnLinkClusteringRerezav(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(owner, HT_LINK_CLUSTERING_REREZAV, L"Link clustering (Rerezav version)", std::move(context),
                x, y) {}
