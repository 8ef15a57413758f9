#pragma once
#include <glm/vec3.hpp>
#include <vector>

class Network;

// The positions of some nodes before and after one edit of the view.
struct NodeMove {
  std::vector<int> vertices;  // network numbering, from 1
  std::vector<glm::vec3> before;
  std::vector<glm::vec3> after;
};

// Writes x, y, z of each vertex into the network, creating its coordinate
// vectors when it has none. Vertices outside the network and values that are
// not finite are left out.
void writePositions(Network& network, const std::vector<int>& vertices,
                    const std::vector<glm::vec3>& positions);

// The node moves of a view, to undo and redo in order. A new move drops the
// moves undone before it.
class NodeMoveHistory {
 public:
  void record(NodeMove move);
  // The move to take back (write its before positions); null when none.
  const NodeMove* undo();
  // The move to do again (write its after positions); null when none.
  const NodeMove* redo();
  void clear();

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < moves_.size(); }

 private:
  std::vector<NodeMove> moves_;
  size_t done_ = 0;  // moves_[0, done_) are in effect
};
