#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "view/NetworkLabels.h"
#include "view/NetworkLinks.h"
#include "view/NetworkNodes.h"

class LabelPainter;
class Network;
class NetworkPicking;
struct PickArea;
struct PickView;
class Partition;
class VectorInt;
struct FrameContext;

// A network shown in a view: its nodes, edges and arcs on the GPU. Created
// with the view's context current, which it needs for its whole life. The
// network belongs to the caller and must outlive the object.
class NetworkObject {
 public:
  explicit NetworkObject(const Network& network);

  // The vectors are checked by the caller: one element per node or per edge.
  void setNodeColours(const VectorInt* colours) { nodes_.setColours(colours); }
  void setEdgeColours(const VectorInt* colours) { edges_.setColours(colours); }
  void setEdgeVisibility(const Partition* visibility) { edges_.setVisibility(visibility); }
  // The network's coordinates changed.
  void positionsChanged() { nodes_.uploadPositions(*network_); }
  // Shows node v at shownAt[v - 1] without changing the network (a drag under way).
  void showNodesAt(const std::vector<glm::vec3>& shownAt) { nodes_.uploadPositions(*network_, shownAt); }
  const Network& network() const { return *network_; }
  // Edges and arcs when edgesVisible, then nodes when nodesVisible, then
  // labels when labelsVisible.
  void draw(const FrameContext& frame) const;
  // Chooses the labelled nodes for the camera mvp and draws the texts that
  // came into view with painter.
  void placeLabels(const glm::mat4& mvp, LabelPainter& painter) { labels_.place(mvp, painter); }

  NetworkNodes& nodes() { return nodes_; }
  NetworkLinks& edges() { return edges_; }
  NetworkLinks& arcs() { return arcs_; }
  const NetworkLabels& labels() const { return labels_; }

  // Combines the nodes (withNodes) and the edges and arcs (withLines) that the
  // area covers with their selections by the mode, and uploads the selections.
  void selectInRectangle(NetworkPicking& picking, const PickView& view, bool withNodes, bool withLines,
                         SelectionMode mode, const PickArea& area);
  // Whether a selected node (withNodes) or a selected edge or arc (withLines) lies under the point.
  bool isOnSelected(NetworkPicking& picking, const PickView& view, bool withNodes, bool withLines,
                    const PickArea& point);
  // "Node: %d" (and a line break and the label when the network has labels)
  // for a node under the point, else "Edge: %d" or "Arc: %d" with the line's
  // position among the edges or arcs from 1; empty when nothing is there.
  std::wstring hoverText(NetworkPicking& picking, const PickView& view, const PickArea& point);
  // The mean position of the selected nodes; none when no node is selected.
  std::optional<glm::vec3> selectionCentroid() const;
  // "Selection: Nodes: 2, Arcs: 1"; empty when nothing is selected.
  std::wstring statusText() const;

  // Where the nodes are, for fitting the camera to them.
  std::vector<glm::vec3> nodePositions() const;
  // What Expand View fits: the selected nodes' positions when some are selected, else every node's.
  std::vector<glm::vec3> framedPositions() const;

 private:
  const Network* network_;
  NetworkNodes nodes_;
  NetworkLinks edges_;
  NetworkLinks arcs_;
  NetworkLabels labels_;
};
