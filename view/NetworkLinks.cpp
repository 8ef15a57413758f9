/*
 * Holds the GPU data for a network's edges or arcs. The constructor uploads each line's two
 * 0-based end vertices as a vertex buffer and builds lines_, four floats per line (RGB and shown
 * width), kept in lineTexture_. widths_ keeps each line's own width, so a line hidden by giving it
 * width 0 can get it back. The setters edit lines_ and upload it again. draw picks a program from
 * the widest shown line and draws GL_LINES, with node positions, line data and selection flags
 * bound to texture units 0, 1 and 2.
 */
#include "view/NetworkLinks.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "model/Network.h"
#include "model/TypedVectors.h"
#include "view/FrameContext.h"
#include "view/NetworkNodes.h"
#include "view/PackedColour.h"
#include "view/ShaderPrograms.h"

namespace {
// A weight of 50 gives width 1.0.
constexpr float kWidthPerWeight = 0.02f;
constexpr float kPixelsPerWidth = 50.0f;  // as the band geometry stage draws them
// With width factor 1, a widest width of 0.03 gives 1.5 pixels and still uses the thin program.
constexpr float kThinPixels = 1.5f;
}  // namespace

NetworkLinks::NetworkLinks(const Network& network, uint32_t kind) : arcs_(kind == LINE_ARC) {
  const size_t lines = size_t(kind == LINE_ARC ? network.arcCount() : network.edgeCount());
  std::vector<uint32_t> ends;
  ends.reserve(lines * 2);
  widths_.reserve(lines);
  lines_.reserve(lines * 4);
  for (int index : network.allLines(static_cast<int>(kind))) {
    const Line& line = network.line(index);
    // Line ends are 1-based vertex numbers; the buffer stores them 0-based.
    ends.push_back(static_cast<uint32_t>(line.from - 1));
    ends.push_back(static_cast<uint32_t>(line.to - 1));
    const float width = static_cast<float>(line.weight) * kWidthPerWeight;
    widths_.push_back(width);
    // Each line starts mid grey at its weight's width until setColours or setVisibility change it.
    lines_.insert(lines_.end(), {0.5f, 0.5f, 0.5f, width});
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &endBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, endBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ends.size() * sizeof(uint32_t)), ends.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribIPointer(0, 1, GL_UNSIGNED_INT, sizeof(uint32_t), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  uploadLines();
  // One selection flag per line, uploaded as one float per line.
  selected_.resize(widths_.size());
  uploadSelection();
}

void NetworkLinks::uploadSelection() {
  const std::vector<uint8_t>& flags = selected_.flags();
  // Each flag becomes one float texel.
  const std::vector<float> texels(flags.begin(), flags.end());
  selection_.upload(texels.data(), texels.size());
}

NetworkLinks::~NetworkLinks() {
  glDeleteBuffers(1, &endBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void NetworkLinks::setColours(const VectorInt* colours) {
  for (int k = 0; k < count(); ++k) {
    // Colours are indexed from 1 by line; without a vector every line gets kGreyColour.
    const glm::vec3 rgb = unpackColour(colours ? (*colours)[k + 1] : kGreyColour);
    std::copy(&rgb[0], &rgb[0] + 3, &lines_[static_cast<size_t>(k) * 4]);
  }
  uploadLines();
}

void NetworkLinks::setVisibility(const Partition* visibility) {
  for (int k = 0; k < count(); ++k) {
    // A hidden line gets shown width 0, but widths_ is left alone so showing it again restores its
    // width.
    const bool shown = !visibility || (*visibility)[k + 1] != 0;
    lines_[static_cast<size_t>(k) * 4 + 3] = shown ? widths_[static_cast<size_t>(k)] : 0.0f;
  }
  uploadLines();
}

std::vector<glm::vec3> NetworkLinks::colours() const {
  std::vector<glm::vec3> colours;
  colours.reserve(widths_.size());
  for (size_t k = 0; k < widths_.size(); ++k) colours.emplace_back(lines_[k * 4], lines_[k * 4 + 1], lines_[k * 4 + 2]);
  return colours;
}

std::vector<float> NetworkLinks::shownWidths() const {
  std::vector<float> widths;
  widths.reserve(widths_.size());
  for (size_t k = 0; k < widths_.size(); ++k) widths.push_back(lines_[k * 4 + 3]);
  return widths;
}

void NetworkLinks::setSelectedColour(const glm::vec3& colour) {
  for (size_t k = 0; k < widths_.size(); ++k)
    if (selected_.isSelected(k)) std::copy(&colour[0], &colour[0] + 3, &lines_[k * 4]);
  uploadLines();
}

void NetworkLinks::setSelectedWeight(double weight) {
  const float width = static_cast<float>(weight) * kWidthPerWeight;
  for (size_t k = 0; k < widths_.size(); ++k) {
    if (!selected_.isSelected(k)) continue;
    // A hidden line keeps shown width 0 and takes the new width only in widths_; a line whose own
    // width was 0 cannot be told from a hidden one, so it is shown.
    if (lines_[k * 4 + 3] > 0.0f || widths_[k] <= 0.0f) lines_[k * 4 + 3] = width;
    widths_[k] = width;
  }
  uploadLines();
}

void NetworkLinks::uploadLines() {
  widest_ = 0.0f;
  // widest_ is taken over shown widths only, so hidden lines do not affect the program choice.
  for (size_t k = 0; k < widths_.size(); ++k) widest_ = std::max(widest_, lines_[k * 4 + 3]);
  lineTexture_.upload(lines_.data(), widths_.size());
}

GLuint NetworkLinks::program(const FrameContext& frame) const {
  // Weight 1 gives width 0.02, which at width factor 1 is 1 pixel, not above 1.5, so the thin
  // program is used.
  if (widest_ * frame.settings.edgeWidthFactor * kPixelsPerWidth <= kThinPixels)
    return frame.programs[SHADER_CONNECTION_THIN];
  const bool fade = frame.settings.fadeWithDepth;
  return frame.programs[arcs_ ? (fade ? SHADER_CONNECTION_FADE_ARC : SHADER_CONNECTION_ARC)
                              : (fade ? SHADER_CONNECTION_FADE_BODY : SHADER_CONNECTION_BODY)];
}

void NetworkLinks::draw(const FrameContext& frame, const NetworkNodes& nodes) const {
  const GLuint program = this->program(frame);
  // A missing program or a network with no lines of this kind draws nothing.
  if (!program || widths_.empty()) return;
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "mvpMatrix"), 1, GL_FALSE, glm::value_ptr(frame.mvp));
  glUniform1f(glGetUniformLocation(program, "viewPortAspect"), frame.viewPortAspect());
  glUniform1f(glGetUniformLocation(program, "iViewPortAspect"), frame.iViewPortAspect());
  glUniform1f(glGetUniformLocation(program, "vHeight"), frame.viewportHeight);
  glUniform1f(glGetUniformLocation(program, "widthFactor"), frame.settings.edgeWidthFactor);
  glUniform1f(glGetUniformLocation(program, "sizeFactor"), frame.settings.nodeSizeFactor);
  glUniform4f(glGetUniformLocation(program, "vColorArrow"), 1.0f, 0.33f, 0.33f, 1.0f);
  // The bool arcs_ becomes 1 for arcs and 0 for edges.
  glUniform1i(glGetUniformLocation(program, "arrowHead"), arcs_);
  glUniform1i(glGetUniformLocation(program, "fadeWithDepth"), frame.settings.fadeWithDepth);
  nodes.positions().bind(0);
  lineTexture_.bind(1);
  selection_.bind(2);
  glBindVertexArray(vertexArray_);
  // Each line is two consecutive end indices from the vertex buffer.
  glDrawArrays(GL_LINES, 0, GLsizei(widths_.size() * 2));
  glBindVertexArray(0);
  glUseProgram(0);
}
