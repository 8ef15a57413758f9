#pragma once
#include <GL/glew.h>

#include <vector>

// A fixed set of vertices built once and drawn many times: Begin, then for
// each vertex its texture coordinate (if any) and AddVertex, then End. The
// data is written straight into mapped buffers. Attribute locations: 0
// position (3 floats), 3 + u texture coordinates of unit u (2 floats); only
// the filled arrays are enabled. Needs its context current.
class GLBatch {
 public:
  GLBatch() = default;
  GLBatch(const GLBatch&) = delete;
  GLBatch& operator=(const GLBatch&) = delete;
  ~GLBatch();

  void Begin(unsigned textureUnits, GLenum primitive, unsigned vertexCount);
  // Ignored past the batch's vertex count.
  void AddVertex(float x, float y, float z);
  // Unit 0's coordinate of the vertex whose AddVertex follows.
  void SetTexCoord(float s, float t);
  void End();
  // Draws the batch once End was called; before, nothing.
  void Draw() const;

 private:
  // The buffer of the attribute, created and mapped on first use.
  float* mapped(GLuint& buffer, float*& mapping, unsigned components);

  GLenum primitive_ = GL_TRIANGLES;
  GLuint positions_ = 0;
  std::vector<GLuint> texCoords_;  // one buffer per unit
  GLuint vertexArray_ = 0;
  unsigned added_ = 0;
  unsigned vertexCount_ = 0;
  bool done_ = false;
  float* mappedPositions_ = nullptr;
  std::vector<float*> mappedTexCoords_;
};
