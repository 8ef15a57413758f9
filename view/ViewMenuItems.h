#pragma once
#include <cstddef>
#include <vector>

// The items of a network view's context menu that act on its selection or
// export it, with when each is enabled.
enum ViewMenuItem {
  MENU_EXPORT_SVG = 1060,
  MENU_NODE_PARTITION = 1061,
  MENU_LINK_PARTITION = 1062,
  MENU_PROJECT_NODES = 1063,
};

// What the enabled rules look at.
struct ViewMenuFacts {
  bool networkAttached = false;
  bool nodesSelected = false;
  bool linesSelected = false;  // edges or arcs
  bool planesVisible = false;
  size_t planes = 0;
};

struct ViewMenuEntry {
  int id;
  const char* label;
};

// 1060 "Export SVG", 1061 "Node Partition from Selection", 1062 "Link
// Partition from Selection", 1063 "Project Nodes on a Plane", in this order.
const std::vector<ViewMenuEntry>& viewMenuEntries();

// 1060 with a network; 1061 with nodes selected; 1062 with edges or arcs
// selected; 1063 when planes are visible, there is exactly one and nodes are
// selected.
bool viewMenuItemEnabled(int id, const ViewMenuFacts& facts);
