/*
 * Lists the view's context menu entries in a fixed order and decides from ViewMenuFacts whether
 * each one is enabled.
 */
#include "view/ViewMenuItems.h"

const std::vector<ViewMenuEntry>& viewMenuEntries() {
  static const std::vector<ViewMenuEntry> entries{{MENU_EXPORT_SVG, "Export SVG"},
                                                  {MENU_NODE_PARTITION, "Node Partition from Selection"},
                                                  {MENU_LINK_PARTITION, "Link Partition from Selection"},
                                                  {MENU_PROJECT_NODES, "Project Nodes on a Plane"}};
  return entries;
}

bool viewMenuItemEnabled(int id, const ViewMenuFacts& facts) {
  if (id == MENU_EXPORT_SVG) return facts.networkAttached;
  if (id == MENU_NODE_PARTITION) return facts.nodesSelected;
  if (id == MENU_LINK_PARTITION) return facts.linesSelected;
  // Any id other than the four gives false. Project Nodes needs exactly one visible plane: with
  // zero or two planes it stays disabled even when nodes are selected.
  return id == MENU_PROJECT_NODES && facts.planesVisible && facts.planes == 1 && facts.nodesSelected;
}
