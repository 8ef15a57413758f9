#include <cstdint>

#include "view/TextureException.h"
#include "view/TgaReader.h"

// The whole input is the file; its rows are flipped when the input's length
// is odd, so both ways of reading are covered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TextureImage image = decodeTga(data, size, size % 2 == 1);
    const size_t bytesPerPixel = image.pixelFormat == GL_LUMINANCE ? 1 : image.pixelFormat == GL_BGR ? 3 : 4;
    if (image.pixels.size() != size_t(image.width) * image.height * bytesPerPixel) __builtin_trap();
  } catch (const TextureException&) {
  }
  return 0;
}
