#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

class ElementSelection;
class Network;

// What the "Selection properties" page shows of the selected nodes: their
// centroid, mean size, common shape layer (-1 when they differ) and mean
// colour packed red | green << 8 | blue << 16, each channel trunc(mean × 255).
struct NodeSummary {
  glm::vec3 centroid;
  float size;
  int shapeLayer;
  int colour;
};

// Of the selected lines of one kind: their mean weight and mean colour.
struct LinkSummary {
  float weight;
  int colour;
};

// None without a selected node. colours and shapeLayers hold one element per
// node (element i: vertex i + 1), as the view shows them.
std::optional<NodeSummary> summariseNodes(const Network& network, const ElementSelection& selected,
                                          const std::vector<glm::vec3>& colours,
                                          const std::vector<unsigned>& shapeLayers);
// None without a selected line. kind is LINE_EDGE or LINE_ARC; element k of
// selected and colours is the k-th line of that kind in the network's order.
std::optional<LinkSummary> summariseLinks(const Network& network, int kind, const ElementSelection& selected,
                                          const std::vector<glm::vec3>& colours);
