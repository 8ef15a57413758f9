/*
 * Keeps up to kSlots node labels on screen. place chooses the nodes and paints each newly assigned
 * one into its row of an atlas texture. It then rewrites a buffer with one point per occupied slot
 * (node, slot, text width). draw renders those points with the label program, node positions on
 * texture unit 0 and the atlas on unit 1. The atlas is created by the first place call on a
 * network with labels, and draw shows nothing before a place has filled the buffer.
 */
#include "view/NetworkLabels.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "model/Network.h"
#include "view/FrameContext.h"
#include "view/LabelPainter.h"
#include "view/NetworkNodes.h"
#include "view/ShaderPrograms.h"

NetworkLabels::NetworkLabels(const Network& network) : network_(&network) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &slotBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, slotBuffer_);
  // Sized once for kSlots points; place only rewrites the front of it.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kSlots * sizeof(SlotVertex)), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribIPointer(0, 1, GL_UNSIGNED_INT, sizeof(SlotVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribIPointer(1, 1, GL_UNSIGNED_INT, sizeof(SlotVertex),
                         reinterpret_cast<const void*>(offsetof(SlotVertex, slot)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(SlotVertex),
                        reinterpret_cast<const void*>(offsetof(SlotVertex, width)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

NetworkLabels::~NetworkLabels() {
  if (atlas_) glDeleteTextures(1, &atlas_);
  glDeleteBuffers(1, &slotBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void NetworkLabels::makeAtlas(int lineHeight) {
  lineHeight_ = lineHeight;
  atlasHeight_ = 1;
  while (atlasHeight_ < int(kSlots) * lineHeight) atlasHeight_ *= 2;
  if (!atlas_) glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Zeroed so rows not yet painted are transparent.
  const std::vector<uint8_t> clear(size_t(kAtlasWidth) * size_t(atlasHeight_) * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasWidth, atlasHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void NetworkLabels::place(const glm::mat4& mvp, LabelPainter& painter) {
  if (!network_->labels) return;
  // The line height is fixed when the atlas is first made; max guards against a painter reporting
  // 0 or less.
  if (!atlas_) makeAtlas(std::max(1, painter.lineHeight()));
  const std::vector<size_t> filled = slots_.assign(chooseLabelledNodes(*network_, mvp, kSlots));
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t slot : filled) {
    int width = 0;
    const std::vector<uint8_t> rgb =
        painter.paint(network_->vertexLabel(slots_.node(slot) + 1), kAtlasWidth, width);
    std::vector<uint8_t> rgba(size_t(kAtlasWidth) * size_t(lineHeight_) * 4, 0);
    for (size_t i = 0; i < std::min(rgb.size() / 3, rgba.size() / 4); ++i)
      rgba[i * 4 + 1] = rgba[i * 4 + 3] = rgb[i * 3 + 1];
    // Slot 3 with line height 20 is written at rows 60 to 79.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(slot) * lineHeight_, kAtlasWidth, lineHeight_, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
    // Width is kept per slot, so a node that keeps its slot keeps its width without repainting.
    widths_[slot] = float(width);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  std::vector<SlotVertex> vertices;
  for (size_t slot = 0; slot < slots_.size(); ++slot)
    if (slots_.node(slot) != LabelSlots::kFree)
      vertices.push_back({uint32_t(slots_.node(slot)), uint32_t(slot), widths_[slot]});
  // Occupied slots are packed to the front, and only shown_ points are drawn.
  shown_ = GLsizei(vertices.size());
  glBindBuffer(GL_ARRAY_BUFFER, slotBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(SlotVertex)), vertices.data());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void NetworkLabels::draw(const FrameContext& frame, const NetworkNodes& nodes) const {
  const GLuint program = frame.programs[SHADER_LABEL];
  if (!program || shown_ == 0) return;
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "mvpMatrix"), 1, GL_FALSE, glm::value_ptr(frame.mvp));
  glUniform2f(glGetUniformLocation(program, "viewport"), frame.viewportWidth, frame.viewportHeight);
  glUniform1f(glGetUniformLocation(program, "sizeFactor"), frame.settings.nodeSizeFactor);
  glUniform1f(glGetUniformLocation(program, "scale"), frame.settings.labelSizeFactor);
  glUniform1f(glGetUniformLocation(program, "lineHeight"), float(lineHeight_));
  glUniform2f(glGetUniformLocation(program, "atlasSize"), float(kAtlasWidth), float(atlasHeight_));
  nodes.positions().bind(0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Labels are drawn over the scene regardless of depth, and depth testing is turned back on
  // afterwards.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_POINTS, 0, shown_);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glUseProgram(0);
}
