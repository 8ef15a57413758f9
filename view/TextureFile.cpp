/*
 * Decodes single-texture image files, choosing the decoder by content rather than by name. Bytes
 * that start with the 12-byte JP2 signature box go to the JPEG 2000 decoder, and anything else
 * goes to the TGA decoder. Both paths hand back rows bottom first.
 */
#include "view/TextureFile.h"

#include <cstring>

#include "view/FileBytes.h"
#include "view/Jpeg2000Reader.h"
#include "view/TextureException.h"
#include "view/TgaReader.h"

namespace {

// Bit 5 of the TGA image descriptor (byte 17): the first row is the top one.
bool tgaOriginAtTop(const uint8_t* data, size_t size) { return size > 17 && (data[17] & 0x20); }

}  // namespace

bool hasJp2Signature(const uint8_t* data, size_t size) {
  static const uint8_t signature[] = {0x00, 0x00, 0x00, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  return size >= sizeof signature && std::memcmp(data, signature, sizeof signature) == 0;
}

TextureImage decodeTextureFile(const uint8_t* data, size_t size) {
  // Only a TGA file whose descriptor bit 5 puts the origin at the top gets its rows reversed; a
  // bottom-origin file is already in GL's order.
  if (!hasJp2Signature(data, size)) return decodeTga(data, size, tgaOriginAtTop(data, size));
  Jpeg2000Image decoded = decodeJpeg2000(data, size);
  TextureImage image;
  image.pixels = std::move(decoded.bgra);
  image.width = decoded.width;
  image.height = decoded.height;
  image.pixelFormat = GL_BGRA;
  image.internalFormat = GL_RGBA;
  // The decoded BGRA rows are 4 bytes per pixel wide and are reversed so that the bottom row comes
  // first.
  reverseRows(image.pixels, size_t(image.width) * 4);
  return image;
}

TextureImage readTextureFile(const std::wstring& path) { return decodeFile(path, decodeTextureFile); }
