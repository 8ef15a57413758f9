// NetworkObject: picking, selection and their summaries.
#include "view/NetworkObject.h"
#include "view/NetworkPicking.h"
#include "view/SelectionSummary.h"

void NetworkObject::selectInRectangle(NetworkPicking& picking, const PickView& view, bool withNodes,
                                      bool withLines, SelectionMode mode, const PickArea& area) {
  // Nodes and each kind of line keep their own selection. Each is combined with its picks and
  // uploaded at once, so the next draw shows the change.
  if (withNodes) {
    nodes_.selection().apply(mode, picking.pickNodes(nodes_, view, area));
    nodes_.uploadSelection();
  }
  if (withLines) {
    // Edges and arcs are picked separately, because each NetworkLinks numbers its lines from 0.
    for (NetworkLinks* lines : {&edges_, &arcs_}) {
      lines->selection().apply(mode, picking.pickLines(*lines, nodes_, view, area));
      lines->uploadSelection();
    }
  }
}

bool NetworkObject::isOnSelected(NetworkPicking& picking, const PickView& view, bool withNodes,
                                 bool withLines, const PickArea& point) {
  // True as soon as one picked element is already selected.
  auto anySelected = [](const std::vector<uint32_t>& picked, const ElementSelection& selection) {
    for (uint32_t element : picked)
      if (selection.isSelected(element)) return true;
    return false;
  };
  // Nodes are tried before lines, and the first hit ends the search.
  if (withNodes && anySelected(picking.pickNodes(nodes_, view, point), nodes_.selection())) return true;
  if (!withLines) return false;
  for (NetworkLinks* lines : {&edges_, &arcs_})
    if (anySelected(picking.pickLines(*lines, nodes_, view, point), lines->selection())) return true;
  return false;
}

std::wstring NetworkObject::hoverText(NetworkPicking& picking, const PickView& view, const PickArea& point) {
  // Nodes win over edges, and edges over arcs. Of several hits, the first captured is used, and
  // adding 1 to its 0-based element gives the node number or line position.
  if (const std::vector<uint32_t> nodes = picking.pickNodes(nodes_, view, point); !nodes.empty())
    return nodeHoverText(*network_, int(nodes.front()) + 1);
  if (const std::vector<uint32_t> edges = picking.pickLines(edges_, nodes_, view, point); !edges.empty())
    return lineHoverText(false, int(edges.front()) + 1);
  if (const std::vector<uint32_t> arcs = picking.pickLines(arcs_, nodes_, view, point); !arcs.empty())
    return lineHoverText(true, int(arcs.front()) + 1);
  return {};
}

std::optional<glm::vec3> NetworkObject::selectionCentroid() const {
  // Only the node selection counts; selected lines do not move the centroid.
  return selectedCentroid(*network_, nodes_.selection());
}

std::wstring NetworkObject::statusText() const {
  return selectionStatusText(nodes_.selection().selectedCount(), edges_.selection().selectedCount(),
                             arcs_.selection().selectedCount());
}
