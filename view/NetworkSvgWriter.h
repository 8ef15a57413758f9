#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "view/DisplaySettings.h"

class Network;

// What a network view shows, as the SVG export projects it: the camera's
// model-view-projection, the viewport in pixels and the colours and widths
// the view draws its elements with.
struct NetworkPicture {
  const Network& network;
  glm::mat4 mvp;
  glm::vec4 viewport;  // x, y, width, height in pixels
  DisplaySettings settings;
  std::vector<glm::vec3> nodeColours;  // element i: vertex i + 1
  std::vector<glm::vec3> edgeColours;  // one per edge, in the network's line order
  std::vector<float> edgeWidths;       // as shown: weight × 0.02, 0 for a hidden edge
};

// Writes the picture as an SVG document in UTF-8: a frame, one polygon per
// shown edge, one circle per node and, with labels visible, one text per
// labelled node, all in view pixels shifted by a margin of 5. Elements whose
// points lie behind the camera and edges of no length on screen are left
// out. Arcs are not drawn. An existing file is replaced only once the whole
// document is written. Throws ZarnException with the reason when the
// document cannot be built or the file cannot be written.
void writeNetworkSvg(const NetworkPicture& picture, const std::string& path);
