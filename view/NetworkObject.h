#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "view/NetworkLinks.h"
#include "view/NetworkNodes.h"

class Network;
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
  // Edges and arcs when edgesVisible, then nodes when nodesVisible.
  void draw(const FrameContext& frame) const;

  NetworkNodes& nodes() { return nodes_; }
  NetworkLinks& edges() { return edges_; }
  NetworkLinks& arcs() { return arcs_; }

  // Where the nodes are, for fitting the camera to them.
  std::vector<glm::vec3> nodePositions() const;

 private:
  const Network* network_;
  NetworkNodes nodes_;
  NetworkLinks edges_;
  NetworkLinks arcs_;
};
