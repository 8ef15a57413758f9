#pragma once
#include <GL/glew.h>

#include <cstddef>

// A rectangle texture holding one record per element: 2048 texels wide,
// element i at texel (i mod 2048, i / 2048); nearest filtering, clamped.
// Owns the GL texture; needs the view's context current.
class ElementTexture {
 public:
  static constexpr int kWidth = 2048;

  // format GL_RGBA32F (4 floats per element) or GL_R32F (1 float).
  explicit ElementTexture(GLenum internalFormat);
  ElementTexture(const ElementTexture&) = delete;
  ElementTexture& operator=(const ElementTexture&) = delete;
  ~ElementTexture();

  // Sizes the texture for count elements and uploads them from data (count
  // records of the texture's float count, then zeros to the end of the row).
  void upload(const float* data, size_t count);
  void bind(GLuint unit) const;

 private:
  GLenum internalFormat_;
  GLuint texture_ = 0;
};
