/*
 * Writes node positions into a network's coordinate vectors and keeps a linear undo list of node
 * moves. The history is one vector and a cursor, done_. undo steps the cursor back and returns the
 * move it passes, and redo returns the move at the cursor and steps forward.
 */
#include "view/NodeMoveHistory.h"

#include <cmath>
#include <memory>

#include "model/Network.h"

namespace {
void writeAxis(std::unique_ptr<VectorFloat>& axis, int vertexCount, int vertex, float value) {
  if (!axis) axis = std::make_unique<VectorFloat>(vertexCount);
  (*axis)[vertex] = value;
}
}  // namespace

void writePositions(Network& network, const std::vector<int>& vertices,
                    const std::vector<glm::vec3>& positions) {
  for (size_t i = 0; i < vertices.size() && i < positions.size(); ++i) {
    const int v = vertices[i];
    const glm::vec3& p = positions[i];
    if (v < 1 || v > network.vertexCount || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      continue;
    writeAxis(network.x, network.vertexCount, v, p.x);
    writeAxis(network.y, network.vertexCount, v, p.y);
    writeAxis(network.z, network.vertexCount, v, p.z);
  }
}

void NodeMoveHistory::record(NodeMove move) {
  // Drops the undone tail first. With 5 moves and done_ = 3, moves 3 and 4 go, the new one becomes
  // index 3, and done_ becomes 4.
  moves_.resize(done_);
  moves_.push_back(std::move(move));
  done_ = moves_.size();
}

const NodeMove* NodeMoveHistory::undo() { return canUndo() ? &moves_[--done_] : nullptr; }

const NodeMove* NodeMoveHistory::redo() { return canRedo() ? &moves_[done_++] : nullptr; }

void NodeMoveHistory::clear() {
  moves_.clear();
  done_ = 0;
}
