#pragma once
#include <glm/mat4x4.hpp>

#include "view/DisplaySettings.h"

class ShaderPrograms;
class ShapeTextures;

// What the render objects need to draw one frame of a view.
struct FrameContext {
  const ShaderPrograms& programs;
  const DisplaySettings& settings;
  glm::mat4 mvp;
  float viewportWidth;
  float viewportHeight;
  const ShapeTextures* shapes = nullptr;  // the node shape arrays; none: nodes are not drawn

  float viewPortAspect() const { return viewportWidth / viewportHeight; }
  float iViewPortAspect() const { return viewportHeight / viewportWidth; }
};
