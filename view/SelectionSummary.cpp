/*
 * Condenses selections into what the properties page and status bar show: the mean position, size,
 * weight and colour, a common shape layer, and the status and hover texts. Sums are kept in
 * doubles and divided by the count only at the end.
 */
#include "view/SelectionSummary.h"

#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/ElementSelection.h"
#include "view/NetworkEdits.h"
#include "view/PackedColour.h"

namespace {
// A colour missing from the view's list counts as black in the mean.
glm::vec3 colourOf(const std::vector<glm::vec3>& colours, size_t element) {
  return element < colours.size() ? colours[element] : glm::vec3(0.0f);
}
}  // namespace

std::optional<NodeSummary> summariseNodes(const Network& network, const ElementSelection& selected,
                                          const std::vector<glm::vec3>& colours,
                                          const std::vector<unsigned>& shapeLayers) {
  if (selected.selectedCount() == 0) return std::nullopt;
  glm::dvec3 centroid(0.0), colour(0.0);
  double size = 0.0;
  int shape = -2;  // none seen yet
  size_t count = 0;
  for (size_t element = 0; element < selected.size(); ++element) {
    if (!selected.isSelected(element)) continue;
    const int v = int(element) + 1;
    // Selection elements past the network's vertices end the walk. count can then stay 0, which
    // gives none below.
    if (v > network.vertexCount) break;
    centroid += glm::dvec3(nodePosition(network, v));
    size += nodeSize(network, v);
    colour += glm::dvec3(colourOf(colours, element));
    // A node that shapeLayers does not cover counts as layer 0.
    const int layer = element < shapeLayers.size() ? int(shapeLayers[element]) : 0;
    // -2 means no node seen yet, so the first layer is taken. A differing layer sets -1, which no
    // later layer matches. Layers 2, 2, 3 give 2, 2, -1.
    shape = shape == -2 || shape == layer ? layer : -1;
    ++count;
  }
  if (count == 0) return std::nullopt;
  const double n = double(count);
  return NodeSummary{glm::vec3(centroid / n), float(size / n), shape, packColour(glm::vec3(colour / n))};
}

std::optional<LinkSummary> summariseLinks(const Network& network, int kind, const ElementSelection& selected,
                                          const std::vector<glm::vec3>& colours) {
  if (selected.selectedCount() == 0) return std::nullopt;
  double weight = 0.0;
  glm::dvec3 colour(0.0);
  size_t element = 0, count = 0;
  // element counts the lines of this kind in the network's order, so the k-th line pairs with
  // selection element k.
  for (int index : network.allLines(kind)) {
    if (selected.isSelected(element)) {
      weight += network.line(index).weight;
      colour += glm::dvec3(colourOf(colours, element));
      ++count;
    }
    ++element;
  }
  if (count == 0) return std::nullopt;
  const double n = double(count);
  return LinkSummary{float(weight / n), packColour(glm::vec3(colour / n))};
}

std::wstring selectionStatusText(size_t nodes, size_t edges, size_t arcs) {
  std::wstring text;
  const std::pair<const wchar_t*, size_t> parts[] = {
      {L"Nodes: ", nodes}, {L"Edges: ", edges}, {L"Arcs: ", arcs}};
  for (const auto& [name, count] : parts) {
    if (count == 0) continue;
    // E.g. nodes 3, edges 0, arcs 2 give "Selection: Nodes: 3, Arcs: 2".
    text += (text.empty() ? L"Selection: " : L", ") + std::wstring(name) + std::to_wstring(count);
  }
  return text;
}

std::wstring nodeHoverText(const Network& network, int v) {
  std::wstring text = L"Node: " + std::to_wstring(v);
  // The label is converted to a wide string and added only when the network has labels.
  if (network.labels) text += L"\n" + toWide(network.vertexLabel(v));
  return text;
}

std::wstring lineHoverText(bool arc, int k) { return (arc ? L"Arc: " : L"Edge: ") + std::to_wstring(k); }

std::optional<glm::vec3> selectedCentroid(const Network& network, const ElementSelection& nodes) {
  if (nodes.selectedCount() == 0) return std::nullopt;
  glm::dvec3 sum(0.0);
  // Walks the network's vertices, reading selection element v - 1 for vertex v.
  for (int v = 1; v <= network.vertexCount; ++v) {
    if (!nodes.isSelected(size_t(v - 1))) continue;
    sum += glm::dvec3(nodePosition(network, v));
  }
  return glm::vec3(sum / double(nodes.selectedCount()));
}
