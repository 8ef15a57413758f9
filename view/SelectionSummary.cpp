#include "view/SelectionSummary.h"

#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/ElementSelection.h"

std::wstring selectionStatusText(size_t nodes, size_t edges, size_t arcs) {
  std::wstring text;
  const std::pair<const wchar_t*, size_t> parts[] = {
      {L"Nodes: ", nodes}, {L"Edges: ", edges}, {L"Arcs: ", arcs}};
  for (const auto& [name, count] : parts) {
    if (count == 0) continue;
    text += (text.empty() ? L"Selection: " : L", ") + std::wstring(name) + std::to_wstring(count);
  }
  return text;
}

std::wstring nodeHoverText(const Network& network, int v) {
  std::wstring text = L"Node: " + std::to_wstring(v);
  if (network.labels) text += L"\n" + toWide(network.vertexLabel(v));
  return text;
}

std::wstring lineHoverText(bool arc, int k) { return (arc ? L"Arc: " : L"Edge: ") + std::to_wstring(k); }

std::optional<glm::vec3> selectedCentroid(const Network& network, const ElementSelection& nodes) {
  if (nodes.selectedCount() == 0) return std::nullopt;
  glm::dvec3 sum(0.0);
  for (int v = 1; v <= network.vertexCount; ++v) {
    if (!nodes.isSelected(size_t(v - 1))) continue;
    sum += glm::dvec3(network.x ? (*network.x)[v] : 0.0f, network.y ? (*network.y)[v] : 0.0f,
                      network.z ? (*network.z)[v] : 0.0f);
  }
  return glm::vec3(sum / double(nodes.selectedCount()));
}
