/*
 * Draws and picks the pivot gizmo from one small vertex buffer of three points, one per axis, each
 * with a position, colour, scalar parameter and normal. Every handle is drawn as points by a
 * program from the frame's shader slots, and a slot with no program is skipped. The parameters and
 * normals are rewritten before each draw and pick, so a drag's scale or swept angle shows only
 * while the drag lasts. Picking runs a program with rasterisation off and captures integers by
 * transform feedback. A query counts them, and the first one read back is the hit axis.
 */
#include "view/PivotGizmo.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "view/FrameContext.h"
#include "view/NetworkViewState.h"
#include "view/SelectionDrag.h"
#include "view/ShaderPrograms.h"

namespace {
// Byte offsets in the gizmo buffer: positions, colours, parameters, normals.
constexpr GLsizeiptr kColours = 36, kParameters = 72, kNormals = 84, kBufferSize = 120;
// Three GLints of four bytes each.
constexpr GLsizeiptr kFeedbackSize = 12;  // three captured ints

// Sets what the programs of the gizmo read, as far as program declares it.
void setUniforms(GLuint program, const FrameContext& frame, const glm::vec3& position, float size,
                 int highlightAxis) {
  // An undeclared uniform has location -1, which GL ignores in glUniform calls, so one setter
  // serves every gizmo program.
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "mvpMatrix"), 1, GL_FALSE, glm::value_ptr(frame.mvp));
  glUniform3fv(glGetUniformLocation(program, "position"), 1, glm::value_ptr(position));
  glUniform1f(glGetUniformLocation(program, "relativeSize"), size);
  glUniform1f(glGetUniformLocation(program, "viewPortAspect"), frame.viewPortAspect());
  glUniform1f(glGetUniformLocation(program, "iViewPortAspect"), frame.iViewPortAspect());
  glUniform1i(glGetUniformLocation(program, "highlightAxis"), highlightAxis);
}
}  // namespace

PivotGizmo::PivotGizmo() {
  // Each point is the unit vector of its axis.
  const float positions[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float colours[9] = {1, 0, 0, 0, 1, 0, 0, 0.4f, 1};
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Layout of 120 bytes: positions 9 floats at 0-35, colours 9 floats at 36-71, parameters 3
  // floats at 72-83, normals 9 floats at 84-119. Parameters and normals are filled by setDisplay
  // at the end of the constructor.
  glBufferData(GL_ARRAY_BUFFER, kBufferSize, nullptr, GL_DYNAMIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof positions, positions);
  glBufferSubData(GL_ARRAY_BUFFER, kColours, sizeof colours, colours);
  const struct {
    GLuint location;
    GLint components;
    GLsizeiptr offset;
  } attributes[] = {{0, 3, 0}, {1, 3, kColours}, {2, 1, kParameters}, {3, 3, kNormals}};
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
  glGenBuffers(1, &feedback_);
  glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, feedback_);
  // Written by the GPU through transform feedback and read back by pick.
  glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, kFeedbackSize, nullptr, GL_DYNAMIC_COPY);
  glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, 0);
  glGenQueries(1, &query_);
  const float ones[3] = {1, 1, 1};
  const glm::vec3 none[3] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
  // The neutral display is parameter 1 and a zero normal on every axis.
  setDisplay(ones, none);
}

PivotGizmo::~PivotGizmo() {
  glDeleteQueries(1, &query_);
  glDeleteBuffers(1, &feedback_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &array_);
}

float PivotGizmo::sizeAt(const glm::mat4& mvp, const glm::vec3& pivot) {
  // With a perspective projection w_clip grows with the pivot's depth. A depth of 50 gives a size
  // of 5, so the gizmo keeps its on-screen size.
  return (mvp * glm::vec4(pivot, 1.0f)).w * 0.1f;
}

void PivotGizmo::setDisplay(const float parameters[3], const glm::vec3 normals[3]) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferSubData(GL_ARRAY_BUFFER, kParameters, 3 * sizeof(float), parameters);
  glBufferSubData(GL_ARRAY_BUFFER, kNormals, 3 * sizeof(glm::vec3), normals);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void PivotGizmo::draw(const FrameContext& frame, const NetworkViewState& state, const SelectionDrag& drag) {
  if (!state.pivotVisible || state.tool == CMD_SELECT) return;
  const DragKind kind = drag.kind();
  // During a drag the size from the press is kept, so the handles do not grow or shrink under the
  // pointer.
  const float size = kind == DragKind::NONE ? sizeAt(frame.mvp, state.pivot) : drag.gizmoSize();
  float parameters[3] = {1, 1, 1};
  glm::vec3 normals[3] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
  if (kind == DragKind::SCALE) parameters[drag.axis()] = drag.scale();
  if (kind == DragKind::ROTATION) {
    parameters[drag.axis()] = drag.sweptAngle();
    normals[drag.axis()] = drag.startDirection();
  }
  setDisplay(parameters, normals);
  // Clearing depth draws the gizmo over the nodes and edges already drawn.
  glClear(GL_DEPTH_BUFFER_BIT);
  glBindVertexArray(array_);
  // A program over every axis, or over the dragged one alone while `dragged`.
  auto drawAxes = [&](ShaderSlot slot, bool dragged, const glm::vec3& position, float axisSize) {
    if (const GLuint program = frame.programs[slot]) {
      // highlightAxis -1 highlights no axis.
      setUniforms(program, frame, position, axisSize, dragged ? drag.axis() : -1);
      // Draws only the point at index drag.axis(), the dragged axis.
      if (dragged)
        glDrawArrays(GL_POINTS, drag.axis(), 1);
      else
        glDrawArrays(GL_POINTS, 0, 3);
    }
  };
  auto drawHandle = [&](ShaderSlot slot) {
    if (const GLuint program = frame.programs[slot]) {
      setUniforms(program, frame, state.pivot, size, -1);
      glDrawArrays(GL_POINTS, 0, 1);
    }
  };
  // While moving, the planar square is hidden. Half-size axes are drawn at the pivot of the press
  // as a reference.
  const bool moving = kind == DragKind::AXIS_MOVE || kind == DragKind::PLANAR_MOVE;
  switch (state.tool) {
    case CMD_MOVE:
      drawAxes(SHADER_PIVOT_LINE, false, state.pivot, size);
      if (kind != DragKind::PLANAR_MOVE)
        drawAxes(SHADER_PIVOT_ARROW, kind == DragKind::AXIS_MOVE, state.pivot, size);
      if (!moving) drawHandle(SHADER_PIVOT_MOVE_PLANAR);
      if (moving) drawAxes(SHADER_PIVOT_LINE, false, drag.startPivot(), size / 2.0f);
      break;
    case CMD_SCALE:
      drawAxes(SHADER_PIVOT_LINE, false, state.pivot, size);
      drawAxes(SHADER_PIVOT_DIAMOND, kind == DragKind::SCALE, state.pivot, size);
      break;
    case CMD_ROTATE:
      if (kind != DragKind::PLANAR_ROTATION) {
        drawAxes(SHADER_PIVOT_LINE, false, state.pivot, size);
        drawAxes(SHADER_PIVOT_ARC, kind == DragKind::ROTATION, state.pivot, size);
      }
      if (kind != DragKind::ROTATION) drawHandle(SHADER_PIVOT_ROTATE_PLANAR);
      if (kind == DragKind::ROTATION) {
        // Blending is on only for the arc display and turned off again, so later draws are not
        // blended.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        drawAxes(SHADER_PIVOT_ARC_DISPLAY, true, state.pivot, size);
        glDisable(GL_BLEND);
      }
      break;
    default:
      break;
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

std::optional<int> PivotGizmo::pick(GLuint program, int handles, const FrameContext& frame,
                                    const glm::vec3& pivot, float size, glm::vec2 press) {
  if (!program) return std::nullopt;
  const float ones[3] = {1, 1, 1};
  const glm::vec3 none[3] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
  // Resets the display to neutral, since draw may have left a drag's scale or angle in the buffer.
  setDisplay(ones, none);
  setUniforms(program, frame, pivot, size, -1);
  glUniform2f(glGetUniformLocation(program, "vMouse"), press.x, press.y);
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, feedback_);
  glBindVertexArray(array_);
  // Nothing reaches the screen; only the feedback values are produced.
  glEnable(GL_RASTERIZER_DISCARD);
  glBeginQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, query_);
  glBeginTransformFeedback(GL_POINTS);
  // Clamps the handle count to the three points in the buffer.
  glDrawArrays(GL_POINTS, 0, std::clamp(handles, 0, 3));
  glEndTransformFeedback();
  glEndQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);
  GLuint captured = 0;
  // GL_QUERY_RESULT waits until the GPU has finished the draw.
  glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &captured);
  glDisable(GL_RASTERIZER_DISCARD);
  glBindVertexArray(0);
  GLint axes[3] = {-1, -1, -1};
  // Capped at three so the read fits both the 12-byte buffer and axes.
  const GLuint read = std::min<GLuint>(captured, 3);
  // glBindBufferBase also bound feedback_ to the generic GL_TRANSFORM_FEEDBACK_BUFFER target,
  // which this read uses.
  if (read > 0) glGetBufferSubData(GL_TRANSFORM_FEEDBACK_BUFFER, 0, GLsizeiptr(read * sizeof(GLint)), axes);
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
  glUseProgram(0);
  // Only the first captured value counts, and anything outside 0-2 is no hit.
  if (read == 0 || axes[0] < 0 || axes[0] > 2) return std::nullopt;
  return axes[0];
}
