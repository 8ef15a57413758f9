#pragma once
#include <GL/glew.h>

#include "view/TextureImage.h"

// A 2D RGBA texture of the image, clamped to its edge, linear filtering.
// Needs a current context; the caller deletes the texture.
GLuint uploadImageTexture(const TextureImage& image);
