#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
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

// "Selection: " followed by the non-zero ones of "Nodes: %d", "Edges: %d",
// "Arcs: %d" joined by ", "; empty when nothing is selected.
std::wstring selectionStatusText(size_t nodes, size_t edges, size_t arcs);

// The hover text of node v (1-based): "Node: %d", then a line break and its
// label when the network has labels.
std::wstring nodeHoverText(const Network& network, int v);
// The hover text of the k-th shown edge or arc (1-based): "Edge: %d" or "Arc: %d".
std::wstring lineHoverText(bool arc, int k);

// The mean position of the selected nodes (element i is node i + 1); none
// when no node is selected.
std::optional<glm::vec3> selectedCentroid(const Network& network, const ElementSelection& nodes);
