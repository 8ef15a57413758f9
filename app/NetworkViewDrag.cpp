/*
 * Edits node positions of the shown network through the pivot gizmo and the helper plane. Each
 * grab method passes its drag kind, the tool it needs and a picker to grab. grab checks the scene,
 * pivot, tool, viewport and GL context, then starts scene->drag from the current node positions
 * and selection flags. dragTo shows the dragged positions on the GPU and carries the pivot along;
 * finishDrag turns the drag into a NodeMove and commits it. commit, undo and redo all go through
 * write, which ends any running drag, writes one side of a move into the network, recentres the
 * pivot and tells the canvas.
 */
#include "app/NetworkViewDrag.h"

#include "app/NetworkViewCanvas.h"
#include "model/Network.h"
#include "view/FrameContext.h"
#include "view/NetworkScene.h"
#include "view/NodeTransforms.h"
#include "view/SelectedNodeHit.h"

namespace {
// One past the last shader slot, so it names no real program; it marks the planar drags, which are
// grabbed on a selected node instead of a gizmo handle.
constexpr ShaderSlot kNoPicker = SHADER_SLOT_COUNT;

// Bundles the camera, the fixed vertical field of view, the viewport and the view-projection
// matrix; it is rebuilt on every call, so a camera or window change since the grab is taken into
// account.
DragView dragView(const NetworkScene& scene, glm::vec2 viewport) {
  return {scene.state.camera.camera(), NetworkViewState::kFovY, viewport,
          scene.state.viewProjection(viewport.x, viewport.y)};
}

// One size per vertex, for vertices 1..vertexCount, so index 0 of vertexSize is never read;
// without sizes every node counts as 1. Example: vertexCount 3 and no vertexSize give {1, 1, 1}.
std::vector<float> nodeSizes(const Network& network) {
  std::vector<float> sizes;
  for (int v = 1; v <= network.vertexCount; ++v)
    sizes.push_back(network.vertexSize ? (*network.vertexSize)[v] : 1.0f);
  return sizes;
}
}  // namespace

bool NetworkViewDrag::grabAxisMove(glm::vec2 press, glm::vec2 viewport) {
  return grab(DragKind::AXIS_MOVE, CMD_MOVE, SHADER_PIVOT_ARROW_PICKER, press, viewport);
}

bool NetworkViewDrag::grabPlanarMove(glm::vec2 press, glm::vec2 viewport) {
  return grab(DragKind::PLANAR_MOVE, CMD_MOVE, kNoPicker, press, viewport);
}

bool NetworkViewDrag::grabScale(glm::vec2 press, glm::vec2 viewport) {
  return grab(DragKind::SCALE, CMD_SCALE, SHADER_PIVOT_DIAMOND_PICKER, press, viewport);
}

bool NetworkViewDrag::grabRotation(glm::vec2 press, glm::vec2 viewport) {
  return grab(DragKind::ROTATION, CMD_ROTATE, SHADER_PIVOT_ARC_PICKER, press, viewport);
}

bool NetworkViewDrag::grabPlanarRotation(glm::vec2 press, glm::vec2 viewport) {
  return grab(DragKind::PLANAR_ROTATION, CMD_ROTATE, kNoPicker, press, viewport);
}

// Any failed check returns false before the drag is touched, so nothing starts on a press that
// misses.
bool NetworkViewDrag::grab(DragKind kind, int tool, ShaderSlot picker, glm::vec2 press, glm::vec2 viewport) {
  NetworkScene* scene = canvas_.scene();
  NetworkObject* shown = scene ? scene->shown() : nullptr;
  if (!shown || !scene->state.pivotVisible || scene->state.tool != tool ||
      !(viewport.x > 0 && viewport.y > 0) || !canvas_.makeCurrent())
    return false;
  const NetworkViewState& state = scene->state;
  const DragView view = dragView(*scene, viewport);
  // The gizmo's on-screen size at the pivot is measured once: it is used for the pick and handed
  // to the drag after begin().
  const float size = PivotGizmo::sizeAt(view.mvp, state.pivot);
  const std::vector<glm::vec3> positions = shown->nodePositions();
  const std::vector<uint8_t>& flags = shown->nodes().selection().flags();
  int axis = 0;
  // Axis drags need a handle hit by the picker, and its answer becomes the axis. Planar drags keep
  // axis 0 and need a press on a selected, visible node while node selection is on.
  if (picker != kNoPicker) {
    const FrameContext frame{scene->programs(), state.settings, view.mvp, viewport.x, viewport.y};
    const std::optional<int> picked =
        scene->gizmo().pick(scene->programs()[picker], 3, frame, state.pivot, size, toNdc(press, viewport));
    if (!picked) return false;
    axis = *picked;
  } else if (!state.selectNodes || !state.settings.nodesVisible ||
             !pointOnSelectedNode(positions, nodeSizes(shown->network()), flags, view.mvp, viewport,
                                  state.settings.nodeSizeFactor, press)) {
    return false;
  }
  // The drag starts from the positions and flags as they are at the press.
  scene->drag.begin(kind, axis, view, press, state.pivot, positions, flags);
  scene->drag.setGizmoSize(size);
  return true;
}

void NetworkViewDrag::dragTo(glm::vec2 point, glm::vec2 viewport) {
  NetworkScene* scene = canvas_.scene();
  // Motion without a running drag, or without a shown network or GL context, changes nothing.
  if (!scene || scene->drag.kind() == DragKind::NONE || !scene->shown() || !canvas_.makeCurrent()) return;
  scene->drag.dragTo(dragView(*scene, viewport), point);
  scene->state.pivot = scene->drag.pivot();
  // Only what is shown moves here; the network itself is written when the drag finishes.
  scene->shown()->showNodesAt(scene->drag.shownPositions());
  canvas_.Refresh(false);
}

void NetworkViewDrag::finishDrag() {
  NetworkScene* scene = canvas_.scene();
  if (!scene || scene->drag.kind() == DragKind::NONE) return;
  // A view that may not edit puts the nodes and the pivot back, as a cancel does.
  if (!canvas_.editableNetwork()) return cancelDrag();
  // The move is read before end() closes the drag; the drag has ended by the time write calls
  // cancelDrag, so the start pivot is not restored over the committed move.
  NodeMove move = scene->drag.move();
  scene->drag.end();
  commit(std::move(move));
}

// Exactly one plane is needed, since with none or several the target plane would be ambiguous.
bool NetworkViewDrag::canProjectOnPlane() const {
  const NetworkScene* scene = canvas_.scene();
  return scene && scene->shown() && scene->state.settings.planesVisible && scene->state.planes.size() == 1 &&
         scene->shown()->nodes().selection().selectedCount() > 0;
}

bool NetworkViewDrag::projectOnPlane() {
  if (!canProjectOnPlane()) return false;
  NetworkScene& scene = *canvas_.scene();
  const HelperPlane& plane = scene.state.planes.front();
  // The plane's local X axis turned into world space; w = 0 leaves out the plane's translation.
  const glm::vec3 normal(plane.rotation * glm::vec4(1, 0, 0, 0));  // the disc lies in its YZ plane
  return commit(moveSelected(scene.shown()->nodePositions(), scene.shown()->nodes().selection().flags(),
                             projectionOnto(plane.position, normal)));
}

// Applies the new side of the move and records it as one undo step; an empty move is neither
// written nor recorded.
bool NetworkViewDrag::commit(NodeMove move) {
  Network* network = canvas_.editableNetwork();
  if (!network || move.vertices.empty()) return false;
  write(move, true);
  history_.record(std::move(move));
  return true;
}

void NetworkViewDrag::cancelDrag() {
  NetworkScene* scene = canvas_.scene();
  if (!scene || scene->drag.kind() == DragKind::NONE) return;
  // The pivot goes back to where the drag began. The shown object is told its positions changed
  // only when GL can be made current.
  scene->state.pivot = scene->drag.startPivot();
  scene->drag.end();
  if (scene->shown() && canvas_.makeCurrent()) scene->shown()->positionsChanged();
  canvas_.Refresh(false);
}

bool NetworkViewDrag::undo() {
  // On a view that may not edit, history_.undo() is not even called, so the history stays where it
  // was.
  const NodeMove* move = canvas_.editableNetwork() ? history_.undo() : nullptr;
  return move && write(*move, false);
}

bool NetworkViewDrag::redo() {
  const NodeMove* move = canvas_.editableNetwork() ? history_.redo() : nullptr;
  return move && write(*move, true);
}

// after chooses the move's side: commit and redo write move.after, undo writes move.before.
bool NetworkViewDrag::write(const NodeMove& move, bool after) {
  Network* network = canvas_.editableNetwork();
  if (!network) return false;
  // Any drag in progress is ended first, so its dragged positions are not left shown over the
  // written ones.
  cancelDrag();
  writePositions(*network, move.vertices, after ? move.after : move.before);
  // With no selection there is no centroid, and the pivot stays where it is.
  centrePivot();
  if (NetworkScene* scene = canvas_.scene(); scene && scene->shown() && canvas_.makeCurrent())
    scene->shown()->positionsChanged();
  canvas_.networkEdited();
  canvas_.Refresh(false);
  return true;
}

void NetworkViewDrag::centrePivot() {
  NetworkScene* scene = canvas_.scene();
  if (!scene || !scene->shown()) return;
  NetworkObject& shown = *scene->shown();
  if (const auto centre = selectedCentroid(shown.nodePositions(), shown.nodes().selection().flags()))
    scene->state.pivot = *centre;
}
