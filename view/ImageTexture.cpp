/*
 * Turns a picture file into a GL texture: loadImageTexture decodes the file with readTextureFile
 * and hands the pixels to uploadImageTexture. A TextureException from reading becomes the returned
 * message rather than leaving the function.
 */
#include "view/ImageTexture.h"

#include "model/TextConversion.h"
#include "view/TextureException.h"
#include "view/TextureFile.h"

GLuint uploadImageTexture(const TextureImage& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are read tightly packed, so a row whose byte count is not a multiple of 4 is not taken as
  // padded.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, image.pixelFormat, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

std::string loadImageTexture(const std::string& path, GLuint* texture) {
  try {
    *texture = uploadImageTexture(readTextureFile(toWide(path)));
    return {};
  } catch (const TextureException& e) {
    return "Texture " + path + " failed: " + e.what();
  }
}
