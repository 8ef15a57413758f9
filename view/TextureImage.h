#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <vector>

// A decoded image ready for glTexImage2D: rows of width × bytesPerPixel bytes
// with no padding (upload with unpack alignment 1).
struct TextureImage {
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
  GLenum pixelFormat = 0;     // GL_LUMINANCE, GL_BGR or GL_BGRA
  GLenum internalFormat = 0;  // GL_LUMINANCE, GL_RGB or GL_RGBA
};

// pixels with their rows in reverse order; rowBytes divides pixels.size().
void reverseRows(std::vector<uint8_t>& pixels, size_t rowBytes);
