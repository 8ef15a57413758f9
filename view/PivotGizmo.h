#pragma once
#include <GL/glew.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

class NetworkViewState;
class SelectionDrag;
struct FrameContext;

// The pivot gizmo of a view on the GPU: the gizmo buffer (the unit axes X, Y,
// Z, their colours red, green, blue, and per axis a parameter and a normal
// for the scale and rotation displays), its drawing for the view's tool and
// the drag under way, and the picking of its handles with transform
// feedback. Needs the view's context current for its whole life.
class PivotGizmo {
 public:
  PivotGizmo();
  PivotGizmo(const PivotGizmo&) = delete;
  PivotGizmo& operator=(const PivotGizmo&) = delete;
  ~PivotGizmo();

  // The gizmo's size at the pivot, w_clip × 0.1: the same size on screen
  // wherever it is.
  static float sizeAt(const glm::mat4& mvp, const glm::vec3& pivot);

  // Draws the handles of state.tool at state.pivot when state.pivotVisible:
  // move: axes, arrows and the planar square; scale: axes and diamonds;
  // rotate: axes, arcs and the planar ring; select: nothing. While drag is
  // under way only its handle is drawn, highlighted, at the size of the press.
  void draw(const FrameContext& frame, const NetworkViewState& state, const SelectionDrag& drag);

  // The axis (0-2) of the first handle at press (normalised device
  // coordinates) that program picks among the first `handles` axes of a
  // gizmo of the given size at pivot; nothing when none is hit. Reads back at
  // most three values.
  std::optional<int> pick(GLuint program, int handles, const FrameContext& frame, const glm::vec3& pivot,
                          float size, glm::vec2 press);

 private:
  // Sets the per-axis parameters and normals in the gizmo buffer.
  void setDisplay(const float parameters[3], const glm::vec3 normals[3]);

  GLuint array_ = 0;
  GLuint buffer_ = 0;
  GLuint feedback_ = 0;
  GLuint query_ = 0;
};
