/*
 * Checks the hit test that tells whether a window point lies on the disc drawn for a selected
 * node, using the default view state projected into a 640 × 480 window.
 */
#include <gtest/gtest.h>

#include "view/DragGeometry.h"
#include "view/NetworkViewState.h"
#include "view/SelectedNodeHit.h"

// Nodes of size 3 at (-5, 0, 0), (0, 0, 0), (5, 0, 0), seen from 50 units in
// a 640 × 480 view: discs 3 × 0.8 × 480 / 50 = 23 pixels across.
TEST(SelectedNodeHit, APointHitsTheDiscOfASelectedNodeOnly) {
  NetworkViewState state;
  const glm::mat4 mvp = state.viewProjection(640.0f, 480.0f);
  const DragView view{state.camera.camera(), NetworkViewState::kFovY, {640.0f, 480.0f}, mvp};
  const std::vector<glm::vec3> nodes{{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
  const std::vector<float> sizes{3, 3, 3};
  const std::vector<uint8_t> flags{1, 0, 1};
  const glm::vec2 first = *toWindow(view, nodes[0]), middle = *toWindow(view, nodes[1]);
  const struct {
    const char* name;
    glm::vec2 point;
    float sizeFactor;
    bool hit;
  } cases[] = {
      {"the centre of a selected node", first, 1.0f, true},
      {"inside its rim", first + glm::vec2(0, 11), 1.0f, true},
      {"outside its rim", first + glm::vec2(0, 13), 1.0f, false},
      {"outside, with nodes twice as large", first + glm::vec2(0, 13), 2.0f, true},
      {"a node not selected", middle, 1.0f, false},
      {"no node", {5, 5}, 1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A disc about 23 pixels across has a radius near 11.5, so a point 11 pixels from the centre
    // hits and one 13 pixels away misses. Doubling the size factor widens the radius to about 23,
    // so 13 pixels then hits.
    EXPECT_EQ(pointOnSelectedNode(nodes, sizes, flags, mvp, view.viewport, c.sizeFactor, c.point), c.hit);
  }
}
