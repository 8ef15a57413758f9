#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class ElementSelection;
class Network;
class Partition;
struct HelperPlane;

// Edits of a network's selected elements, as the view's selection tools and
// its "Selection properties" page make them. Element i of a node selection is
// vertex i + 1; element k of a line selection is the k-th line of its kind
// in the network's line order. Coordinates and sizes the network lacks are
// created (0 and 1) when written.

glm::vec3 nodePosition(const Network& network, int v);
// The vertex's size, 1 when the network has none.
float nodeSize(const Network& network, int v);
// The network's line numbers of the given kind (LINE_EDGE, LINE_ARC), in order.
std::vector<int> linesOfKind(const Network& network, int kind);

// Moves every selected node by offset.
void moveSelectedNodes(Network& network, const ElementSelection& nodes, const glm::vec3& offset);
void resizeSelectedNodes(Network& network, const ElementSelection& nodes, float size);
// Sets the weight of every selected line of the kind.
void weighSelectedLines(Network& network, int kind, const ElementSelection& lines, double weight);
// Puts every selected node at its nearest point of the plane through the
// helper plane's disc.
void projectSelectedNodes(Network& network, const ElementSelection& nodes, const HelperPlane& plane);

// 1 for each selected vertex, 0 for the others.
std::unique_ptr<Partition> nodeSelectionPartition(const Network& network, const ElementSelection& nodes);
// One element per line of the network in its line order: 1 for a selected
// edge or arc, 0 for the others.
std::unique_ptr<Partition> linkSelectionPartition(const Network& network, const ElementSelection& edges,
                                                  const ElementSelection& arcs);
