/*
 * Checks viewMenuItemEnabled for four menu items against a table of fact sets, with one row per
 * case giving the expected enabled state of every item.
 */
#include <gtest/gtest.h>

#include "view/ViewMenuItems.h"

TEST(ViewMenuItems, EachItemIsEnabledByItsRule) {
  // A default-constructed fact set, which the "nothing" row expects to enable none of the four
  // items.
  ViewMenuFacts none;
  ViewMenuFacts network{true, false, false, true, 1};
  ViewMenuFacts nodes{true, true, false, true, 1};
  ViewMenuFacts lines{true, false, true, true, 1};
  ViewMenuFacts twoPlanes{true, true, true, true, 2};
  ViewMenuFacts hiddenPlane{true, true, true, false, 1};
  const struct {
    const char* name;
    ViewMenuFacts facts;
    bool svg, nodePartition, linkPartition, project;
  } rows[] = {
      {"nothing", none, false, false, false, false},
      {"a network", network, true, false, false, false},
      {"nodes selected", nodes, true, true, false, true},
      {"lines selected", lines, true, false, true, false},
      {"two planes", twoPlanes, true, true, true, false},
      {"planes hidden", hiddenPlane, true, true, true, false},
  };
  for (const auto& row : rows) {
    // Adds the row's name to any failure reported in this iteration, so a failing expectation
    // shows which case broke.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(viewMenuItemEnabled(MENU_EXPORT_SVG, row.facts), row.svg);
    EXPECT_EQ(viewMenuItemEnabled(MENU_NODE_PARTITION, row.facts), row.nodePartition);
    EXPECT_EQ(viewMenuItemEnabled(MENU_LINK_PARTITION, row.facts), row.linkPartition);
    EXPECT_EQ(viewMenuItemEnabled(MENU_PROJECT_NODES, row.facts), row.project);
  }
}
