/*
 * Tests the selection summaries and the edits that change selected nodes and lines, all on the
 * three-node network that threeNodes builds. An ElementSelection holds zero-based indices within
 * one kind of element, while the network's nodes and per-node vectors count from one: selection
 * index 0 is node 1. The summarise functions return optional summaries, which are empty when
 * nothing is selected. The edit functions change the network in place. Each test builds its own
 * network, so an edit in one test cannot change what another test sees.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "model/Network.h"
#include "view/ElementSelection.h"
#include "view/NetworkEdits.h"
#include "view/NetworkViewState.h"
#include "view/SelectionSummary.h"

namespace {

// Nodes 1 (0, 0, 0), 2 (2, 0, 0), 3 (0, 4, 0); lines: edge 1-2 (weight 1),
// arc 2-3 (weight 3), edge 1-3 (weight 5).
std::unique_ptr<Network> threeNodes() {
  // The coordinate vectors are indexed from 1, as x[2] for node 2 shows. Only x and y are made
  // here; z stays unset, and the move test needs moveSelectedNodes to create it.
  auto network = std::make_unique<Network>(3);
  network->x = std::make_unique<VectorFloat>(3);
  network->y = std::make_unique<VectorFloat>(3);
  (*network->x)[2] = 2.0f;
  (*network->y)[3] = 4.0f;
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(2, 3, LINE_ARC, 0, 3.0);
  network->addLine(1, 3, LINE_EDGE, 0, 5.0);
  return network;
}

// size is the number of elements of one kind: 3 nodes, 2 edges or 1 arc, not all lines together.
ElementSelection selecting(size_t size, std::vector<uint32_t> elements) {
  ElementSelection selection(size);
  selection.apply(SELECT_ADD, elements);
  return selection;
}

TEST(SelectionSummary, NodesShowTheirCentroidMeanSizeCommonShapeAndMeanColour) {
  const auto network = threeNodes();
  // There is one colour per node. Nodes 1 and 2 are red and blue, so their mean is (0.5, 0, 0.5);
  // 0.5 of 255 gives 127 in the low and third bytes.
  const std::vector<glm::vec3> colours = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}};
  const struct {
    const char* name;
    std::vector<unsigned> shapes;
    int shapeLayer;
  } rows[] = {{"shapes 2 and 3", {2, 3, 0}, -1}, {"both shape 2", {2, 2, 0}, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Selection {0, 1} is nodes 1 and 2. Node 3's shape 0 is ignored; if the two selected shapes
    // differ, shapeLayer is -1.
    const auto summary = summariseNodes(*network, selecting(3, {0, 1}), colours, row.shapes);
    ASSERT_TRUE(summary);
    // The mean of (0, 0, 0) and (2, 0, 0).
    EXPECT_EQ(summary->centroid, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(summary->size, 1.0f) << "a network without sizes has nodes of size 1";
    EXPECT_EQ(summary->shapeLayer, row.shapeLayer);
    EXPECT_EQ(summary->colour, 127 | 0 << 8 | 127 << 16);
  }
  // An empty selection gives no summary at all rather than a summary of zeros.
  EXPECT_FALSE(summariseNodes(*network, ElementSelection(3), colours, {0, 0, 0}));
}

TEST(SelectionSummary, LinesShowTheMeanWeightAndColourOfTheirKind) {
  const auto network = threeNodes();
  const std::vector<glm::vec3> grey(2, glm::vec3(0.5f));
  // Edge indices 0 and 1 are edge 1-2 (weight 1) and edge 1-3 (weight 5), so the mean weight is 3.
  const auto edges = summariseLinks(*network, LINE_EDGE, selecting(2, {0, 1}), grey);
  ASSERT_TRUE(edges);
  EXPECT_EQ(edges->weight, 3.0f);
  EXPECT_EQ(edges->colour, 0x7f7f7f);
  // Arc index 0 is the only arc, 2-3, with weight 3.
  const auto arcs = summariseLinks(*network, LINE_ARC, selecting(1, {0}), grey);
  ASSERT_TRUE(arcs);
  EXPECT_EQ(arcs->weight, 3.0f);
  EXPECT_FALSE(summariseLinks(*network, LINE_EDGE, ElementSelection(2), grey));
}

TEST(NetworkEdits, MovingAndResizingChangeOnlyTheSelectedNodes) {
  auto network = threeNodes();
  const ElementSelection firstTwo = selecting(3, {0, 1});
  // The offset is added to nodes 1 and 2, raising each by 1 in y; node 3 keeps (0, 4, 0).
  moveSelectedNodes(*network, firstTwo, glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(nodePosition(*network, 1), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(nodePosition(*network, 2), glm::vec3(2.0f, 1.0f, 0.0f));
  EXPECT_EQ(nodePosition(*network, 3), glm::vec3(0.0f, 4.0f, 0.0f));
  ASSERT_TRUE(network->z) << "the missing coordinate is made";

  // Index 2 is node 3. Node 1 keeps the default size of 1.
  resizeSelectedNodes(*network, selecting(3, {2}), 4.0f);
  EXPECT_EQ(nodeSize(*network, 1), 1.0f);
  EXPECT_EQ(nodeSize(*network, 3), 4.0f);
}

TEST(NetworkEdits, WeighingChangesTheSelectedLinesOfOneKind) {
  auto network = threeNodes();
  // Edge index 1 is the second edge, 1-3. The arc of index 1 does not exist, and the arcs are not
  // touched.
  weighSelectedLines(*network, LINE_EDGE, selecting(2, {1}), 7.0);
  // linesOfKind gives the network's line numbers of one kind in order, so edges[1] is the line
  // that was weighed.
  const std::vector<int> edges = linesOfKind(*network, LINE_EDGE);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(network->line(edges[0]).weight, 1.0);
  EXPECT_EQ(network->line(edges[1]).weight, 7.0);
  EXPECT_EQ(network->line(linesOfKind(*network, LINE_ARC)[0]).weight, 3.0);
}

TEST(NetworkEdits, ProjectingPutsTheSelectedNodesOnThePlane) {
  const struct {
    const char* name;
    HelperPlane plane;
    glm::vec3 node3;
  } rows[] = {
      // The disc lies in the YZ plane of its frame.
      {"unturned at x = 1", {glm::mat4(1.0f), {1.0f, 9.0f, 9.0f}}, {1.0f, 4.0f, 0.0f}},
      {"turned to face y, at y = 2",
       {glm::rotate(glm::mat4(1.0f), float(M_PI) / 2.0f, glm::vec3(0.0f, 0.0f, 1.0f)), {5.0f, 2.0f, 0.0f}},
       {0.0f, 2.0f, 0.0f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto copy = threeNodes();
    // Index 2 moves only node 3. In the first row the plane is unturned, so only x changes, to the
    // plane's x of 1; its y and z of 9 do not matter. In the second row a quarter turn about z
    // turns the normal to y, so y becomes 2.
    projectSelectedNodes(*copy, selecting(3, {2}), row.plane);
    const glm::vec3 moved = nodePosition(*copy, 3);
    // EXPECT_NEAR is used because the quarter turn goes through sin and cos of pi/2 in floats and
    // is not exact.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(moved[axis], row.node3[axis], 1e-5);
    EXPECT_EQ(nodePosition(*copy, 1), glm::vec3(0.0f)) << "not selected";
  }
}

TEST(NetworkEdits, SelectionPartitionsMarkTheSelectedElementsWithOne) {
  const auto network = threeNodes();
  // The partition is indexed by node number from 1; index 1 selected marks node 2.
  const auto nodes = nodeSelectionPartition(*network, selecting(3, {1}));
  ASSERT_EQ(nodes->size(), 3);
  EXPECT_EQ((*nodes)[1], 0);
  EXPECT_EQ((*nodes)[2], 1);
  EXPECT_EQ((*nodes)[3], 0);
  // Lines in the network's order: edge 1-2, arc 2-3, edge 1-3.
  const auto links = linkSelectionPartition(*network, selecting(2, {1}), selecting(1, {0}));
  ASSERT_EQ(links->size(), 3);
  EXPECT_EQ((*links)[1], 0);
  EXPECT_EQ((*links)[2], 1);
  EXPECT_EQ((*links)[3], 1);
}

}  // namespace
