/*
 * Builds four transform-feedback picker programs from shader files and runs them to find which
 * nodes or lines lie under a point or inside a rectangle. pickNodes and pickLines choose the
 * single or rectangle picker from the area, set the view's uniforms, bind the position texture
 * (and the line texture for lines) and hand their vertex array to capture. capture draws with
 * rasterisation off and reads back the indices that the geometry stage emitted. All picks share
 * one feedback buffer, grown to the largest element count seen, and one query object.
 */
#include "view/NetworkPicking.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "view/NetworkLinks.h"
#include "view/NetworkNodes.h"
#include "view/ShaderLoader.h"

namespace {
// A picker's stage files, the vertex attribute bound to location 0, and its sampler uniforms.
struct PickerFiles {
  const char* name;
  StageFiles vertex, geometry;
  const char* attribute;
  std::vector<const char*> samplers;  // sampler i reads texture unit i
};

// Indexed by the Picker enum, so the entries must stay in the order SINGLE_NODE, NODES,
// SINGLE_LINE, LINES.
const PickerFiles kPickers[] = {
    {"SingleNodePicker",
     {"NodePicker.vp", "NodeSize.glsl"},
     {"SingleNodePicker.gp"},
     "nodeFlags",
     {"positionTex"}},
    {"NodePicker", {"NodePicker.vp", "NodeSize.glsl"}, {"NodePicker.gp"}, "nodeFlags", {"positionTex"}},
    {"SingleEdgeBodyPicker",
     {"Connection.vp"},
     {"SingleEdgeBodyPicker.gp", "LinePick.glsl", "NodeSize.glsl"},
     "index",
     {"positionTex", "widthTex"}},
    {"EdgeBodyPicker",
     {"Connection.vp"},
     {"EdgeBodyPicker.gp", "LinePick.glsl", "NodeSize.glsl"},
     "index",
     {"positionTex", "widthTex"}},
};

GLuint buildPicker(const PickerFiles& files, const std::string& folder, std::string* why) {
  auto paths = [&](const StageFiles& stage) {
    StageFiles result;
    for (const std::string& file : stage) result.push_back(folder + file);
    return result;
  };
  // Each file name is prefixed with the folder. The program is only compiled here, because the
  // attribute location and captured varying set below take effect only at link.
  const GLuint program = buildShaderProgram(paths(files.vertex), paths(files.geometry), {}, why);
  if (!program) return 0;
  glBindAttribLocation(program, 0, files.attribute);
  const char* captured[] = {"pickedIndex"};
  // pickedIndex is the one varying recorded into the feedback buffer, as one 32-bit value per
  // emitted point.
  glTransformFeedbackVaryings(program, 1, captured, GL_INTERLEAVED_ATTRIBS);
  if (!linkShaderProgram(program, why)) {
    glDeleteProgram(program);
    return 0;
  }
  // Samplers are set while the program is in use. Sampler i reads unit i, which is why picks bind
  // the positions to unit 0 and the line texture to unit 1.
  glUseProgram(program);
  for (size_t unit = 0; unit < files.samplers.size(); ++unit)
    glUniform1i(glGetUniformLocation(program, files.samplers[unit]), GLint(unit));
  glUseProgram(0);
  return program;
}

// A window pixel in normalised device coordinates.
glm::vec2 toDevice(glm::ivec2 pixel, glm::vec2 viewport) {
  // Window y grows downwards and device y upwards. In an 800 × 600 viewport, pixel (400, 150)
  // becomes (0, 0.5).
  return {2.0f * float(pixel.x) / viewport.x - 1.0f, 1.0f - 2.0f * float(pixel.y) / viewport.y};
}
}  // namespace

NetworkPicking::NetworkPicking(const std::string& root) {
  const std::string folder = root + "/Shaders/";
  for (int picker = 0; picker < PICKER_COUNT; ++picker) {
    std::string why;
    programs_[picker] = buildPicker(kPickers[picker], folder, &why);
    if (!programs_[picker])
      problems_.push_back(std::string("Shader program ") + kPickers[picker].name + " failed: " + why);
  }
  glGenBuffers(1, &feedback_);
  glGenQueries(1, &query_);
}

NetworkPicking::~NetworkPicking() {
  for (GLuint program : programs_)
    if (program) glDeleteProgram(program);
  glDeleteBuffers(1, &feedback_);
  glDeleteQueries(1, &query_);
}

void NetworkPicking::setUniforms(GLuint program, const PickView& view, const PickArea& area) {
  glUniformMatrix4fv(glGetUniformLocation(program, "mvpMatrix"), 1, GL_FALSE, glm::value_ptr(view.mvp));
  glUniform1f(glGetUniformLocation(program, "vHeight"), view.viewport.y);
  glUniform1f(glGetUniformLocation(program, "viewPortAspect"), view.viewport.x / view.viewport.y);
  glUniform1f(glGetUniformLocation(program, "iViewPortAspect"), view.viewport.y / view.viewport.x);
  glUniform1f(glGetUniformLocation(program, "sizeFactor"), view.nodeSizeFactor);
  glUniform1f(glGetUniformLocation(program, "widthFactor"), view.edgeWidthFactor);
  // vMouse is the first corner. The rectangle's bounds are the componentwise min and max, so the
  // order of the corners does not matter.
  const glm::vec2 a = toDevice(area.corner1, view.viewport), b = toDevice(area.corner2, view.viewport);
  glUniform2fv(glGetUniformLocation(program, "vMouse"), 1, glm::value_ptr(a));
  glUniform2fv(glGetUniformLocation(program, "vMouseLeftUpper"), 1, glm::value_ptr(glm::min(a, b)));
  glUniform2fv(glGetUniformLocation(program, "vMouseRightLower"), 1, glm::value_ptr(glm::max(a, b)));
}

std::vector<uint32_t> NetworkPicking::pickNodes(const NetworkNodes& nodes, const PickView& view,
                                                const PickArea& area) {
  const GLuint program = programs_[area.isPoint() ? SINGLE_NODE : NODES];
  if (!program || nodes.count() == 0) return {};
  glUseProgram(program);
  setUniforms(program, view, area);
  nodes.positions().bind(0);
  // Each node is one point and yields at most one index, so the node count bounds both the
  // vertices and the results.
  return capture(nodes.vertexArray(), GL_POINTS, nodes.count(), nodes.count());
}

std::vector<uint32_t> NetworkPicking::pickLines(const NetworkLinks& lines, const NetworkNodes& nodes,
                                                const PickView& view, const PickArea& area) {
  const GLuint program = programs_[area.isPoint() ? SINGLE_LINE : LINES];
  if (!program || lines.count() == 0) return {};
  glUseProgram(program);
  setUniforms(program, view, area);
  nodes.positions().bind(0);
  lines.lineTexture().bind(1);
  // Each line is two vertices drawn as GL_LINES. Twice the count is drawn, but at most count
  // indices come back.
  return capture(lines.vertexArray(), GL_LINES, lines.count() * 2, lines.count());
}

std::vector<uint32_t> NetworkPicking::capture(GLuint vertexArray, GLenum mode, int vertices, int elements) {
  // The buffer only grows, at 4 bytes per possible index, and is kept for later picks.
  if (elements > feedbackCapacity_) {
    glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, feedback_);
    glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, GLsizeiptr(elements) * 4, nullptr, GL_DYNAMIC_COPY);
    feedbackCapacity_ = elements;
  }
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, feedback_);
  // Nothing reaches the framebuffer; only the feedback buffer is written.
  glEnable(GL_RASTERIZER_DISCARD);
  glBeginQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, query_);
  // The geometry stages emit points, one per picked element, so the feedback records points
  // whatever mode is drawn.
  glBeginTransformFeedback(GL_POINTS);
  glBindVertexArray(vertexArray);
  glDrawArrays(mode, 0, vertices);
  glBindVertexArray(0);
  glEndTransformFeedback();
  glEndQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);
  glDisable(GL_RASTERIZER_DISCARD);
  GLuint written = 0;
  // Asking for GL_QUERY_RESULT waits until the draw has finished, so the count is final.
  glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &written);
  // Clamping to elements keeps the read within the part of the buffer sized for this pick.
  std::vector<uint32_t> picked(std::min<GLuint>(written, GLuint(elements)));
  if (!picked.empty()) {
    glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, feedback_);
    glGetBufferSubData(GL_TRANSFORM_FEEDBACK_BUFFER, 0, GLsizeiptr(picked.size() * 4), picked.data());
  }
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
  glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, 0);
  glUseProgram(0);
  return picked;
}
