/*
 * Checks the text helpers and the centroid. selectionStatusText names only the kinds with a
 * non-zero count, always in the order nodes, edges, arcs, and gives empty text when all are zero.
 * A node's hover text gains its label on a second line once the network has labels.
 */
#include <gtest/gtest.h>

#include "model/Network.h"
#include "view/ElementSelection.h"
#include "view/SelectionSummary.h"

TEST(SelectionSummary, TheStatusTextNamesTheKindsSelected) {
  const struct {
    size_t nodes, edges, arcs;
    const wchar_t* text;
  } rows[] = {
      {0, 0, 0, L""},
      {2, 0, 1, L"Selection: Nodes: 2, Arcs: 1"},
      {0, 3, 0, L"Selection: Edges: 3"},
      {1, 1, 1, L"Selection: Nodes: 1, Edges: 1, Arcs: 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.nodes) + std::to_string(row.edges) + std::to_string(row.arcs));
    EXPECT_EQ(selectionStatusText(row.nodes, row.edges, row.arcs), row.text);
  }
}

TEST(SelectionSummary, HoverTextsNameTheElementAndANodesLabel) {
  Network network(5);
  EXPECT_EQ(nodeHoverText(network, 5), L"Node: 5");
  // The pool of 6 entries covers node 5; once node 5 has a label, its hover text changes.
  network.labels = std::make_unique<StringPool>(6);
  network.labels->assign(5, "abc");
  EXPECT_EQ(nodeHoverText(network, 5), L"Node: 5\nabc");
  EXPECT_EQ(lineHoverText(false, 2), L"Edge: 2");
  EXPECT_EQ(lineHoverText(true, 7), L"Arc: 7");
}

TEST(SelectionSummary, TheCentroidIsTheMeanOfTheSelectedNodes) {
  Network network(3);
  network.x = std::make_unique<VectorFloat>(3);
  (*network.x)[3] = 2.0f;
  ElementSelection nodes(3);
  // Nothing selected yields no centroid rather than the origin.
  EXPECT_FALSE(selectedCentroid(network, nodes));
  // Indices 0 and 2 are nodes 1 and 3. Their x values are 0 and 2, and y is unset, so the mean is
  // (1, 0, 0).
  nodes.apply(SELECT_ADD, {0, 2});
  const std::optional<glm::vec3> centre = selectedCentroid(network, nodes);
  ASSERT_TRUE(centre);
  EXPECT_EQ(*centre, glm::vec3(1.0f, 0.0f, 0.0f));
}
