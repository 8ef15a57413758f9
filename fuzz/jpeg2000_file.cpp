/*
 * Decodes the whole input as JPEG 2000; a decoded image must have at least one pixel, four colour
 * bytes per pixel, and a depth plane that is empty or holds one entry per pixel.
 */
#include <cstdint>

#include "view/Jpeg2000Reader.h"
#include "view/TextureException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const Jpeg2000Image image = decodeJpeg2000(data, size);
    const size_t pixels = size_t(image.width) * image.height;
    if (pixels == 0 || image.bgra.size() != 4 * pixels) __builtin_trap();
    if (!image.depth.empty() && image.depth.size() != pixels) __builtin_trap();
  } catch (const TextureException&) {
  }
  return 0;
}
