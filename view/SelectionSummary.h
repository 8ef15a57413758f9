#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>

class ElementSelection;
class Network;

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
