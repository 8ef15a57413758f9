/*
 * Registers a catalogue entry with no pins and no work. Its description lists no inputs or
 * outputs, and its handler derives from ZarnHandler directly, so it never reaches the sliced
 * clustering code.
 */
#include "handlers/linkclustering/ZarnLinkClusteringRerezav.h"

#include "framework/ZarnHandlerType.h"

const HandlerDescription& ZarnLinkClusteringRerezav::describe() {
  // The empty lists give the box no pins, so nothing is ever published.
  static const HandlerDescription description{HT_LINK_CLUSTERING_REREZAV,
                                              &createHandlerOf<ZarnLinkClusteringRerezav>,
                                              HandlerKind::ALGORITHM,
                                              L"Link Clustering Rerezav",
                                              L"",
                                              L"Link clustering (Rerezav version)",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {},
                                              {}};
  return description;
}

ZarnLinkClusteringRerezav::ZarnLinkClusteringRerezav(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, std::move(context), x, y) {}
