/*
 * Reads the summaries from the view's selections, colours and shape layers, and applies the page's
 * edits. Position, size and line weight go into the network. Colours and shape layers change in
 * the view only.
 */
#include "view/SelectionEditor.h"

#include "model/Network.h"
#include "view/NetworkEdits.h"
#include "view/NetworkObject.h"
#include "view/PackedColour.h"

std::optional<NodeSummary> SelectionEditor::nodes() const {
  const NetworkNodes& nodes = shown_.nodes();
  return summariseNodes(network_, nodes.selection(), nodes.colours(), nodes.shapeLayers());
}

std::optional<LinkSummary> SelectionEditor::edges() const {
  return summariseLinks(network_, LINE_EDGE, shown_.edges().selection(), shown_.edges().colours());
}

std::optional<LinkSummary> SelectionEditor::arcs() const {
  return summariseLinks(network_, LINE_ARC, shown_.arcs().selection(), shown_.arcs().colours());
}

void SelectionEditor::setCentroid(const glm::vec3& centroid) {
  const std::optional<NodeSummary> selected = nodes();
  if (!selected) return;
  // Every selected node shifts by the same offset, so their layout is kept. A centroid at (1,2,0)
  // set to (4,2,0) moves each node by (3,0,0). With nothing selected, nothing changes.
  moveSelectedNodes(network_, shown_.nodes().selection(), centroid - selected->centroid);
  // Called after the network edit, so the view reads the edited positions.
  shown_.positionsChanged();
}

void SelectionEditor::setNodeSize(float size) {
  resizeSelectedNodes(network_, shown_.nodes().selection(), size);
  shown_.positionsChanged();
}

void SelectionEditor::setNodeColour(int packed) { shown_.nodes().setSelectedColour(unpackColour(packed)); }

void SelectionEditor::setShapeLayer(int layer) {
  if (layer >= 0) shown_.nodes().setSelectedShapeLayer(unsigned(layer));
}

// Any kind other than LINE_ARC selects the edges.
NetworkLinks& SelectionEditor::links(int kind) const { return kind == LINE_ARC ? shown_.arcs() : shown_.edges(); }

void SelectionEditor::setLineColour(int kind, int packed) { links(kind).setSelectedColour(unpackColour(packed)); }

void SelectionEditor::setLineWeight(int kind, double weight) {
  NetworkLinks& lines = links(kind);
  weighSelectedLines(network_, kind, lines.selection(), weight);
  // The weight is written into the network's lines and into the view's links alike.
  lines.setSelectedWeight(weight);
}
