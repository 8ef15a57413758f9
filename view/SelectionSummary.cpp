#include "view/SelectionSummary.h"

#include "model/Network.h"
#include "view/ElementSelection.h"
#include "view/NetworkEdits.h"
#include "view/PackedColour.h"

namespace {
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
    if (v > network.vertexCount) break;
    centroid += glm::dvec3(nodePosition(network, v));
    size += nodeSize(network, v);
    colour += glm::dvec3(colourOf(colours, element));
    const int layer = element < shapeLayers.size() ? int(shapeLayers[element]) : 0;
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
