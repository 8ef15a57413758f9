#pragma once
#include <GL/glew.h>

#include <string>

#include "view/TextureImage.h"

// A 2D RGBA texture of the image, clamped to its edge, linear filtering.
// Needs a current context; the caller deletes the texture.
GLuint uploadImageTexture(const TextureImage& image);

// Reads the picture file at path (readTextureFile) into a new texture stored
// in *texture; returns "Texture PATH failed: " and why, or nothing on success.
std::string loadImageTexture(const std::string& path, GLuint* texture);
