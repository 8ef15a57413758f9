#pragma once
#include <glm/vec2.hpp>

// Dragging the selected nodes with the gizmo of the view's tool. The view's
// machine asks it, at a left press, whether the press grabs a handle, and
// then hands it the drag. Points are window pixels, y downwards, in a
// viewport of the given size.
class PivotDrag {
 public:
  virtual ~PivotDrag() = default;

  // Whether the press grabs the handle; on a hit the drag starts, keeping the
  // pivot and the selected nodes' positions at the press.
  virtual bool grabAxisMove(glm::vec2 press, glm::vec2 viewport) = 0;
  // An axis arrow of the move tool, or a selected node or line.
  virtual bool grabPlanarMove(glm::vec2 press, glm::vec2 viewport) = 0;
  virtual bool grabScale(glm::vec2 press, glm::vec2 viewport) = 0;
  virtual bool grabRotation(glm::vec2 press, glm::vec2 viewport) = 0;
  virtual bool grabPlanarRotation(glm::vec2 press, glm::vec2 viewport) = 0;

  // One step of the drag under way: the nodes are shown moved, the network
  // is not changed yet.
  virtual void dragTo(glm::vec2 point, glm::vec2 viewport) = 0;
  // Writes the drag under way into the network.
  virtual void finishDrag() = 0;
  // Puts the nodes and the pivot back where they were at the press.
  virtual void cancelDrag() = 0;
};
