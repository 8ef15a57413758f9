#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "view/SelectionSummary.h"

class Network;
class NetworkObject;
class NetworkLinks;

// The selection of a shown network as the "Selection properties" page sees
// it: the summaries of the selected nodes, edges and arcs, and the page's
// edits, written into the network and the view alike. Needs the view's
// context current for the edits; shown must show network.
class SelectionEditor {
 public:
  SelectionEditor(NetworkObject& shown, Network& network) : shown_(shown), network_(network) {}

  std::optional<NodeSummary> nodes() const;
  std::optional<LinkSummary> edges() const;
  std::optional<LinkSummary> arcs() const;

  // Moves the selected nodes so that their centroid comes to centroid.
  void setCentroid(const glm::vec3& centroid);
  void setNodeSize(float size);
  // Colours packed red | green << 8 | blue << 16.
  void setNodeColour(int packed);
  // A negative layer changes nothing.
  void setShapeLayer(int layer);
  // kind: LINE_EDGE or LINE_ARC.
  void setLineColour(int kind, int packed);
  void setLineWeight(int kind, double weight);

 private:
  NetworkLinks& links(int kind) const;

  NetworkObject& shown_;
  Network& network_;
};
