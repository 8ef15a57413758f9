#pragma once
#include "view/NodeMoveHistory.h"
#include "view/PivotDrag.h"
#include "view/SelectionDrag.h"
#include "view/ShaderPrograms.h"

class NetworkViewCanvas;

// The network view's edits of node positions: the drag of the selected
// nodes with the pivot gizmo, their projection onto the helper plane, and
// the undo and redo of the moves written. During a drag the nodes are shown
// moved on the GPU; its end writes them into the view's network when the
// view may edit it (a view for looking only puts them back) and tells the
// canvas. Grabs answer no while the view has no GL, no network or no pivot.
class NetworkViewDrag : public PivotDrag {
 public:
  explicit NetworkViewDrag(NetworkViewCanvas& canvas) : canvas_(canvas) {}

  bool grabAxisMove(glm::vec2 press, glm::vec2 viewport) override;
  bool grabPlanarMove(glm::vec2 press, glm::vec2 viewport) override;
  bool grabScale(glm::vec2 press, glm::vec2 viewport) override;
  bool grabRotation(glm::vec2 press, glm::vec2 viewport) override;
  bool grabPlanarRotation(glm::vec2 press, glm::vec2 viewport) override;
  void dragTo(glm::vec2 point, glm::vec2 viewport) override;
  void finishDrag() override;
  void cancelDrag() override;

  // Whether the selected nodes can be projected onto a plane: planes are
  // shown, there is exactly one, and nodes are selected.
  bool canProjectOnPlane() const;
  // Moves the selected nodes onto the plane; false when nothing was written.
  bool projectOnPlane();

  // Takes back the last move written, or writes again the last one taken
  // back; false when there is none.
  bool undo();
  bool redo();
  // The view shows another network: the moves recorded do not apply to it.
  void forget() { history_.clear(); }

 private:
  // A press with tool `tool` on a handle: picked with `picker` for the axis
  // drags, on a selected node for the planar ones (picker 0).
  bool grab(DragKind kind, int tool, ShaderSlot picker, glm::vec2 press, glm::vec2 viewport);
  // Writes the move into the editable network as one step to undo; false
  // when the view may not edit or nothing moves.
  bool commit(NodeMove move);
  // Writes the positions of one side of a move and shows them.
  bool write(const NodeMove& move, bool after);
  // The pivot back on the selection's centroid after the network changed.
  void centrePivot();

  NetworkViewCanvas& canvas_;
  NodeMoveHistory history_;
};
