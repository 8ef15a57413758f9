/*
 * Keeps two GL 2D array textures for the node shapes, one for colour (RGBA8) and one for depth
 * (R8), filled from a ShapeSet. The constructor creates both with linear, edge-clamped sampling.
 * upload reallocates both for the set's layer count and fills one layer per shape. bind attaches
 * them to two texture units for drawing. Every call needs the view's GL context current.
 */
#include "view/ShapeTextures.h"

#include "view/GLErrors.h"

namespace {
// Leaves texture bound to GL_TEXTURE_2D_ARRAY; the constructor unbinds only after both textures
// are set up.
void setFiltering(GLuint texture) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

ShapeTextures::ShapeTextures() {
  glGenTextures(1, &colours_);
  glGenTextures(1, &depths_);
  setFiltering(colours_);
  setFiltering(depths_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

ShapeTextures::~ShapeTextures() {
  glDeleteTextures(1, &colours_);
  glDeleteTextures(1, &depths_);
}

void ShapeTextures::upload(const ShapeSet& shapes) {
  layers_ = int(shapes.layers.size());
  // Shape rows are tightly packed, kShapeSize × 4 and kShapeSize bytes, so alignment 1 stops GL
  // from expecting padded rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, colours_);
  // Null data only allocates storage for layers_ layers, so a set with a different count replaces
  // the old storage; each layer is then copied in on its own.
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kShapeSize, kShapeSize, layers_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               nullptr);
  for (int layer = 0; layer < layers_; ++layer)
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kShapeSize, kShapeSize, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                    shapes.layers[size_t(layer)].bgra.data());
  glBindTexture(GL_TEXTURE_2D_ARRAY, depths_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, kShapeSize, kShapeSize, layers_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  for (int layer = 0; layer < layers_; ++layer)
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kShapeSize, kShapeSize, 1, GL_RED, GL_UNSIGNED_BYTE,
                    shapes.layers[size_t(layer)].depth.data());
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  reportGLError();
}

// The active texture unit is left at depthUnit afterwards.
void ShapeTextures::bind(GLuint colourUnit, GLuint depthUnit) const {
  glActiveTexture(GL_TEXTURE0 + colourUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, colours_);
  glActiveTexture(GL_TEXTURE0 + depthUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, depths_);
}
