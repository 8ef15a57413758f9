#pragma once
#include <GL/glew.h>

#include "view/ShapeSet.h"

// The node shape arrays of a view: "shapeTex" (RGBA) and "shapeDepth" (one
// channel), kShapeSize² texels per layer, one layer per shape. Owns the GL
// textures; needs the view's context current.
class ShapeTextures {
 public:
  ShapeTextures();
  ShapeTextures(const ShapeTextures&) = delete;
  ShapeTextures& operator=(const ShapeTextures&) = delete;
  ~ShapeTextures();

  // Replaces every layer with the set's.
  void upload(const ShapeSet& shapes);
  // Binds the colour array to unit colourUnit and the depth array to depthUnit.
  void bind(GLuint colourUnit, GLuint depthUnit) const;
  int layerCount() const { return layers_; }

 private:
  GLuint colours_ = 0;
  GLuint depths_ = 0;
  int layers_ = 0;
};
