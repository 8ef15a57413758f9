/*
 * Tests chooseLabelledNodes and LabelSlots. chooseLabelledNodes orders visible nodes by their size
 * on screen and caps how many it returns. LabelSlots keeps a chosen node in the same label slot
 * from frame to frame and hands freed slots to newly chosen nodes.
 */
#include "view/LabelChoice.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "model/Network.h"

namespace {

struct Node {
  float x, y, z, size;
};

std::unique_ptr<Network> networkOf(const std::vector<Node>& nodes) {
  const int n = int(nodes.size());
  auto network = std::make_unique<Network>(n);
  network->x = std::make_unique<VectorFloat>(n);
  network->y = std::make_unique<VectorFloat>(n);
  network->z = std::make_unique<VectorFloat>(n);
  network->vertexSize = std::make_unique<VectorFloat>(n);
  // Vertices are numbered from 1, so node v − 1 of the list fills vertex v of each vector.
  for (int v = 1; v <= n; ++v) {
    const Node& node = nodes[size_t(v - 1)];
    (*network->x)[v] = node.x;
    (*network->y)[v] = node.y;
    (*network->z)[v] = node.z;
    (*network->vertexSize)[v] = node.size;
  }
  return network;
}

// A camera at (0, 0, 50) looking down -z with a 35 degree field of view.
glm::mat4 camera() {
  return glm::perspective(0.61086524f, 4.0f / 3.0f, 1.0f, 1000.0f) *
         glm::lookAt(glm::vec3(0, 0, 50), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
}

TEST(LabelChoiceTest, TheLargestOnScreenComeFirstAndNothingOffScreenOrBehind) {
  const struct {
    const char* name;
    std::vector<Node> nodes;
    size_t limit;
    // Results are zero-based list positions. In "nearer first", the node at z = 20 is 30 units
    // from the camera and comes before the one at z = 0. In "behind the camera", the node at z = 0
    // is position 1.
    std::vector<int> chosen;
  } rows[] = {
      {"nearer first", {{0, 0, 0, 1}, {0, 0, 20, 1}, {0, 0, -20, 1}}, 10, {1, 0, 2}},
      {"larger first", {{-2, 0, 0, 1}, {2, 0, 0, 3}}, 10, {1, 0}},
      {"equal ones in node order", {{-2, 0, 0, 1}, {2, 0, 0, 1}}, 10, {0, 1}},
      {"behind the camera", {{0, 0, 60, 5}, {0, 0, 0, 1}}, 10, {1}},
      {"off screen", {{100, 0, 0, 5}, {0, -100, 0, 5}, {0, 0, 0, 1}}, 10, {2}},
      {"at most the limit", {{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}}, 2, {2, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(chooseLabelledNodes(*networkOf(row.nodes), camera(), row.limit), row.chosen);
  }
}

TEST(LabelChoiceTest, SlotsKeepTheirNodeWhileItStaysChosen) {
  LabelSlots slots(3);
  const struct {
    std::vector<int> chosen;
    std::vector<size_t> filled;
    std::vector<int> shown;  // node of each slot
  } steps[] = {
      {{7, 8}, {0, 1}, {7, 8, LabelSlots::kFree}},
      {{9, 8}, {0}, {9, 8, LabelSlots::kFree}},        // 7 left: its slot goes to 9
      {{8, 9, 4, 5}, {2}, {9, 8, 4}},                  // no slot for 5
      {{}, {}, {LabelSlots::kFree, LabelSlots::kFree, LabelSlots::kFree}},
  };
  for (size_t step = 0; step < std::size(steps); ++step) {
    SCOPED_TRACE(step);
    // assign returns the slots that got a new node. Step two keeps 8 in slot 1 and gives slot 0,
    // freed by 7, to 9. Step three keeps 8 and 9 and puts 4 in the last free slot, leaving 5 out.
    // An empty choice frees every slot.
    EXPECT_EQ(slots.assign(steps[step].chosen), steps[step].filled);
    for (size_t slot = 0; slot < slots.size(); ++slot) EXPECT_EQ(slots.node(slot), steps[step].shown[slot]) << slot;
  }
}

}  // namespace
