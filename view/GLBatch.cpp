/*
 * Records a fixed vertex set into GL buffers and replays it. Begin stores the primitive and count
 * and creates the vertex array. SetTexCoord and AddVertex write through lazily created, mapped
 * buffers, indexed by the running vertex count. End unmaps each buffer and attaches it to its
 * attribute location, after which Draw can issue the call.
 */
#include "view/GLBatch.h"

// Deletes only the objects that were created; zero names are skipped.
GLBatch::~GLBatch() {
  if (positions_) glDeleteBuffers(1, &positions_);
  for (GLuint buffer : texCoords_)
    if (buffer) glDeleteBuffers(1, &buffer);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void GLBatch::Begin(unsigned textureUnits, GLenum primitive, unsigned vertexCount) {
  primitive_ = primitive;
  vertexCount_ = vertexCount;
  // One zero slot per unit; each buffer is created on the first write to it.
  texCoords_.assign(textureUnits, 0);
  mappedTexCoords_.assign(textureUnits, nullptr);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
}

// The buffer holds vertexCount × components floats. It is mapped once and stays mapped until End.
// A failed mapping returns null, and the callers then skip the write.
float* GLBatch::mapped(GLuint& buffer, float*& mapping, unsigned components) {
  if (!buffer) {
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount_ * components * sizeof(float)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  if (!mapping) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    mapping = static_cast<float*>(glMapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY));
  }
  return mapping;
}

void GLBatch::AddVertex(float x, float y, float z) {
  if (added_ >= vertexCount_) return;
  if (float* position = mapped(positions_, mappedPositions_, 3)) {
    position += added_ * 3;
    position[0] = x;
    position[1] = y;
    position[2] = z;
  }
  // Counts the vertex even when the write was skipped, so later vertices keep their indices.
  ++added_;
}

void GLBatch::SetTexCoord(float s, float t) {
  if (texCoords_.empty() || added_ >= vertexCount_) return;
  if (float* coordinate = mapped(texCoords_[0], mappedTexCoords_[0], 2)) {
    // Written at the index of the vertex not yet added, so this call must precede its AddVertex.
    coordinate[added_ * 2] = s;
    coordinate[added_ * 2 + 1] = t;
  }
}

void GLBatch::End() {
  auto finish = [](GLuint buffer, float*& mapping, GLuint location, GLint components) {
    if (!buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The buffer must be unmapped before it is used as an attribute source.
    if (mapping) glUnmapBuffer(GL_ARRAY_BUFFER);
    mapping = nullptr;
    glEnableVertexAttribArray(location);
    // A null offset with the buffer bound makes that buffer the attribute's source.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
  };
  glBindVertexArray(vertexArray_);
  finish(positions_, mappedPositions_, 0, 3);
  for (size_t unit = 0; unit < texCoords_.size(); ++unit)
    finish(texCoords_[unit], mappedTexCoords_[unit], GLuint(3 + unit), 2);
  done_ = true;
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GLBatch::Draw() const {
  if (!done_) return;
  glBindVertexArray(vertexArray_);
  glDrawArrays(primitive_, 0, GLsizei(vertexCount_));
  glBindVertexArray(0);
}
