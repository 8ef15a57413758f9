/*
 * Applies selection edits to a Network's per-vertex arrays, which are indexed from 1 by vertex
 * number. The helpers turn 0-based selection elements into vertices or line numbers, and they
 * create missing coordinate or size arrays on the first write. The partition builders turn
 * selections into 0/1 partitions.
 */
#include "view/NetworkEdits.h"

#include <glm/geometric.hpp>

#include "model/Network.h"
#include "view/ElementSelection.h"
#include "view/NetworkViewState.h"

namespace {
// The vector, created with value for every vertex when the network has none.
VectorFloat& ensured(std::unique_ptr<VectorFloat>& values, int vertexCount, float value) {
  if (!values) {
    values = std::make_unique<VectorFloat>(vertexCount);
    // The vector is filled over vertices 1 to vertexCount, matching the 1-based reads elsewhere in
    // this file.
    for (int v = 1; v <= vertexCount; ++v) (*values)[v] = value;
  }
  return *values;
}

// Calls visit(v) for each selected vertex v.
template <typename Visit>
void forSelectedNodes(const Network& network, const ElementSelection& nodes, Visit visit) {
  // Stops at the shorter of the selection and the vertex count, so extra selection elements are
  // ignored.
  for (size_t element = 0; element < nodes.size() && int(element) < network.vertexCount; ++element)
    if (nodes.isSelected(element)) visit(int(element) + 1);
}

void placeNode(Network& network, int v, const glm::vec3& position) {
  // Writing one node creates all three axis arrays, with 0 for every other node.
  ensured(network.x, network.vertexCount, 0.0f)[v] = position.x;
  ensured(network.y, network.vertexCount, 0.0f)[v] = position.y;
  ensured(network.z, network.vertexCount, 0.0f)[v] = position.z;
}
}  // namespace

glm::vec3 nodePosition(const Network& network, int v) {
  return glm::vec3(network.x ? (*network.x)[v] : 0.0f, network.y ? (*network.y)[v] : 0.0f,
                   network.z ? (*network.z)[v] : 0.0f);
}

float nodeSize(const Network& network, int v) { return network.vertexSize ? (*network.vertexSize)[v] : 1.0f; }

std::vector<int> linesOfKind(const Network& network, int kind) {
  std::vector<int> lines;
  for (int index : network.allLines(kind)) lines.push_back(index);
  return lines;
}

void moveSelectedNodes(Network& network, const ElementSelection& nodes, const glm::vec3& offset) {
  forSelectedNodes(network, nodes, [&](int v) { placeNode(network, v, nodePosition(network, v) + offset); });
}

void resizeSelectedNodes(Network& network, const ElementSelection& nodes, float size) {
  forSelectedNodes(network, nodes,
                   [&](int v) { ensured(network.vertexSize, network.vertexCount, 1.0f)[v] = size; });
}

void weighSelectedLines(Network& network, int kind, const ElementSelection& lines, double weight) {
  size_t element = 0;
  // element counts only the lines of this kind, like the selection does: edges at line numbers 3
  // and 7 are elements 0 and 1.
  for (int index : linesOfKind(network, kind))
    if (lines.isSelected(element++)) network.line(index).weight = weight;
}

void projectSelectedNodes(Network& network, const ElementSelection& nodes, const HelperPlane& plane) {
  // The disc lies in the YZ plane of its frame: its normal is the turned X axis.
  const glm::vec3 normal = glm::normalize(glm::vec3(plane.rotation * glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)));
  forSelectedNodes(network, nodes, [&](int v) {
    const glm::vec3 p = nodePosition(network, v);
    // Removes the point's distance along the normal: with the disc at the origin and normal (1, 0,
    // 0), point (2, 5, 1) goes to (0, 5, 1).
    placeNode(network, v, p - glm::dot(p - plane.position, normal) * normal);
  });
}

std::unique_ptr<Partition> nodeSelectionPartition(const Network& network, const ElementSelection& nodes) {
  auto partition = std::make_unique<Partition>(network.vertexCount);
  // The partition is 1-based by vertex, and selection element v − 1 is vertex v.
  for (int v = 1; v <= network.vertexCount; ++v) (*partition)[v] = nodes.isSelected(size_t(v - 1)) ? 1 : 0;
  return partition;
}

std::unique_ptr<Partition> linkSelectionPartition(const Network& network, const ElementSelection& edges,
                                                  const ElementSelection& arcs) {
  auto partition = std::make_unique<Partition>(network.edgeCount() + network.arcCount());
  size_t edge = 0, arc = 0;
  int element = 0;
  for (int index : network.allLines()) {
    // The low two bits hold the kind; any line that is not an arc counts as an edge. The edge and
    // arc counters advance separately, while element follows all lines.
    const bool selected =
        (network.line(index).kind & 3u) == LINE_ARC ? arcs.isSelected(arc++) : edges.isSelected(edge++);
    (*partition)[++element] = selected ? 1 : 0;
  }
  return partition;
}
