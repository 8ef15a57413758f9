/*
 * Builds the GPU parts of one network (nodes, edges, arcs and labels) in member order. It draws
 * them according to the frame's visibility settings and lists node positions for fitting the
 * camera.
 */
#include "view/NetworkObject.h"

#include "model/Network.h"
#include "view/FrameContext.h"
#include "view/GLErrors.h"

NetworkObject::NetworkObject(const Network& network)
    : network_(&network), nodes_(network), edges_(network, LINE_EDGE), arcs_(network, LINE_ARC), labels_(network) {
  // Reports any GL error left by building the parts.
  reportGLError();
}

void NetworkObject::draw(const FrameContext& frame) const {
  if (frame.settings.edgesVisible) {
    edges_.draw(frame, nodes_);
    arcs_.draw(frame, nodes_);
  }
  if (frame.settings.nodesVisible) nodes_.draw(frame);
  if (frame.settings.labelsVisible) labels_.draw(frame, nodes_);
}

std::vector<glm::vec3> NetworkObject::nodePositions() const {
  std::vector<glm::vec3> positions;
  const Network& network = *network_;
  // The coordinate vectors are 1-based. A missing one gives 0, so a network without z lies in the
  // plane z = 0.
  for (int v = 1; v <= network.vertexCount; ++v)
    positions.emplace_back(network.x ? (*network.x)[v] : 0.0f, network.y ? (*network.y)[v] : 0.0f,
                           network.z ? (*network.z)[v] : 0.0f);
  return positions;
}

std::vector<glm::vec3> NetworkObject::framedPositions() const {
  std::vector<glm::vec3> positions = nodePositions();
  const ElementSelection& selected = nodes_.selection();
  if (selected.selectedCount() == 0) return positions;
  std::vector<glm::vec3> framed;
  for (size_t i = 0; i < positions.size(); ++i)
    if (selected.isSelected(i)) framed.push_back(positions[i]);
  return framed;
}
