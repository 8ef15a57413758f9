/*
 * Stores per-element float records in a 2048-wide rectangle texture. The constructor creates it
 * with nearest filtering and edge clamping. upload reallocates it for the element count and writes
 * full rows, then a zero-padded last row. bind attaches it to a texture unit for the shaders.
 */
#include "view/ElementTexture.h"

#include <algorithm>
#include <vector>

ElementTexture::ElementTexture(GLenum internalFormat) : internalFormat_(internalFormat) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_RECTANGLE, texture_);
  glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

ElementTexture::~ElementTexture() { glDeleteTextures(1, &texture_); }

void ElementTexture::upload(const float* data, size_t count) {
  // Any format other than GL_RGBA32F is treated as one float per element.
  const size_t floats = internalFormat_ == GL_RGBA32F ? 4 : 1;
  const GLenum format = floats == 4 ? GL_RGBA : GL_RED;
  // There is always one row beyond the full ones: 2048 elements give 2 rows, the second all zeros,
  // and 0 elements give one zero row.
  const size_t rows = count / kWidth + 1;
  glBindTexture(GL_TEXTURE_RECTANGLE, texture_);
  // A null pointer only allocates storage; the rows are filled below.
  glTexImage2D(GL_TEXTURE_RECTANGLE, 0, internalFormat_, kWidth, GLsizei(rows), 0, format, GL_FLOAT, nullptr);
  const size_t fullRows = count / kWidth;
  if (fullRows)
    glTexSubImage2D(GL_TEXTURE_RECTANGLE, 0, 0, 0, kWidth, GLsizei(fullRows), format, GL_FLOAT, data);
  std::vector<float> lastRow(kWidth * floats, 0.0f);
  // Copies the remaining count − fullRows·2048 records; the rest of the row stays zero.
  std::copy(data + fullRows * kWidth * floats, data + count * floats, lastRow.begin());
  glTexSubImage2D(GL_TEXTURE_RECTANGLE, 0, 0, GLint(fullRows), kWidth, 1, format, GL_FLOAT, lastRow.data());
}

void ElementTexture::bind(GLuint unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_RECTANGLE, texture_);
}
