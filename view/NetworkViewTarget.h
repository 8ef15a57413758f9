#pragma once
#include <glm/vec2.hpp>

class PivotDrag;

// What the network view's machine asks of the view it drives. Points are
// window pixels, y downwards.
class NetworkViewTarget {
 public:
  virtual ~NetworkViewTarget() = default;

  // The active tool (1003 select, 1004 move, 1005 rotate, 1006 scale).
  virtual int tool() const = 0;
  virtual bool networkAttached() const = 0;
  // The gizmo drag of the selection, or null: every press then selects.
  virtual PivotDrag* pivotDrag() const = 0;
  // The window's size in pixels.
  virtual glm::vec2 viewport() const = 0;
  // Whether the key (307 Alt, 308 Control) is held now.
  virtual bool modifierDown(int key) const = 0;
  // The mouse buttons held now: 1 left, 2 right, or'ed; -1 when unknown.
  virtual int heldButtons() const = 0;
  // Sets the selection mode (1022-1025) and shows it in the toolbar.
  virtual void setSelectionMode(int mode) = 0;

  // Whether the camera is still away from its destination.
  virtual bool cameraMoving() const = 0;
  // One easing step of the camera towards its destination.
  virtual void animateCamera() = 0;
  // factor > 1 moves away, < 1 comes closer.
  virtual void zoom(float factor) = 0;
  // Turns the camera about its focus point: pitch about its side, yaw about its up (radians).
  virtual void orbit(float pitch, float yaw) = 0;
  // A held camera key acts for the given number of nominal ticks.
  virtual void cameraKey(int key, float ticks) = 0;

  // The selection rectangle changed (shown while `shown`).
  virtual void showRectangle(bool shown, glm::ivec2 corner1, glm::ivec2 corner2) = 0;
  // Combines what the rectangle covers with the selection by the selection mode.
  virtual void selectInRectangle(glm::ivec2 corner1, glm::ivec2 corner2) = 0;
  virtual void showContextMenu(glm::ivec2 point) = 0;
  // Shows what lies under the pointer, if anything.
  virtual void showHoverInfo() = 0;
  virtual void hideHoverInfo() = 0;
  // Places the node labels for the current camera.
  virtual void placeLabels() = 0;
  // Draws the view now.
  virtual void repaint() = 0;
};
