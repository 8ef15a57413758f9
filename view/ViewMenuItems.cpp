#include "view/ViewMenuItems.h"

const std::vector<ViewMenuEntry>& viewMenuEntries() {
  static const std::vector<ViewMenuEntry> entries{{MENU_EXPORT_SVG, "Export SVG"},
                                                  {MENU_NODE_PARTITION, "Node Partition from Selection"},
                                                  {MENU_LINK_PARTITION, "Link Partition from Selection"},
                                                  {MENU_PROJECT_NODES, "Project Nodes on a Plane"}};
  return entries;
}

bool viewMenuItemEnabled(int id, const ViewMenuFacts& facts) {
  switch (id) {
    case MENU_EXPORT_SVG: return facts.networkAttached;
    case MENU_NODE_PARTITION: return facts.nodesSelected;
    case MENU_LINK_PARTITION: return facts.linesSelected;
    case MENU_PROJECT_NODES: return facts.planesVisible && facts.planes == 1 && facts.nodesSelected;
    default: return false;
  }
}
