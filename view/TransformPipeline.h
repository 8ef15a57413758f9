#pragma once
#include <glm/mat4x4.hpp>

#include "view/MatrixStack.h"

// The model-view and projection stacks of a view and their product.
struct TransformPipeline {
  MatrixStack modelView;
  MatrixStack projection;

  // projection top × model-view top.
  glm::mat4 modelViewProjection() const { return projection.top() * modelView.top(); }
};
