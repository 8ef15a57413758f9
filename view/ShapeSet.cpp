/*
 * Reads the shape textures that nodes are drawn with. Each file, JPEG 2000 or a texture file, is
 * decoded into BGRA texels and a depth layer of kShapeSize × kShapeSize. readShapeSet puts the
 * default file first, or a computed round disc if that file fails. It substitutes this first layer
 * for any later file that fails. The set therefore holds one layer per file plus one, and each
 * failure is noted in problems.
 */
#include "view/ShapeSet.h"

#include <cmath>
#include <cstdio>

#include "model/TextConversion.h"
#include "view/FileBytes.h"
#include "view/Jpeg2000Reader.h"
#include "view/TextureFile.h"

namespace {

constexpr size_t kTexels = size_t(kShapeSize) * kShapeSize;

// The TGA image's texels as B, G, R, A (opaque), rows top first.
std::vector<uint8_t> tgaAsBgra(TextureImage image) {
  // A row's length in bytes is the pixel bytes divided by the height. Reversing the rows puts the
  // top row first.
  reverseRows(image.pixels, image.pixels.size() / size_t(image.height));
  // Pixels are 4 bytes for BGRA, 3 for BGR, and 1 for anything else. A single grey byte is copied
  // to B, G and R, so grey 80 gives 80, 80, 80, 255.
  const size_t bytes = image.pixelFormat == GL_BGRA ? 4 : image.pixelFormat == GL_BGR ? 3 : 1;
  std::vector<uint8_t> bgra(image.pixels.size() / bytes * 4);
  for (size_t i = 0, o = 0; i < image.pixels.size(); i += bytes, o += 4) {
    for (size_t c = 0; c < 3; ++c) bgra[o + c] = image.pixels[i + (bytes == 1 ? 0 : c)];
    bgra[o + 3] = bytes == 4 ? image.pixels[i + 3] : 255;
  }
  return bgra;
}

ShapeLayer decodeShape(const uint8_t* data, size_t size) {
  int width = 0, height = 0;
  ShapeLayer layer;
  if (hasJp2Signature(data, size)) {
    Jpeg2000Image image = decodeJpeg2000(data, size);
    width = image.width;
    height = image.height;
    layer.bgra = std::move(image.bgra);
    layer.depth = std::move(image.depth);
  } else {
    TextureImage image = decodeTextureFile(data, size);
    width = image.width;
    height = image.height;
    layer.bgra = tgaAsBgra(std::move(image));
  }
  // A wrong size throws TextureException, which readShapeSet catches and replaces with its
  // fallback.
  if (width != kShapeSize || height != kShapeSize)
    throw TextureException(formatText("The shape is %d x %d, not %d x %d.", width, height, kShapeSize, kShapeSize));
  // Files that bring no depth get a flat depth of 255.
  if (layer.depth.empty()) layer.depth.assign(kTexels, 255);
  return layer;
}

}  // namespace

ShapeLayer roundDisc() {
  ShapeLayer disc{std::vector<uint8_t>(kTexels * 4, 255), std::vector<uint8_t>(kTexels, 0)};
  const float centre = kShapeSize / 2.0f;
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      // Texel centres (+0.5) are mapped to -1..1, so the disc touches all four edges.
      const float dx = (float(x) + 0.5f - centre) / centre, dy = (float(y) + 0.5f - centre) / centre;
      const float r2 = dx * dx + dy * dy;
      const size_t texel = size_t(y) * kShapeSize + size_t(x);
      disc.bgra[texel * 4 + 3] = r2 <= 1.0f ? 255 : 0;
      // Depth falls from 255 at the centre to lround(255 × 0.65) = 166 at the rim. Outside the
      // disc, alpha and depth are 0 while the colour stays white.
      disc.depth[texel] = r2 <= 1.0f ? uint8_t(std::lround(255.0f * (1.0f - 0.35f * r2 * r2))) : 0;
    }
  }
  return disc;
}

ShapeLayer readShapeLayer(const std::wstring& path) {
  ShapeLayer layer = decodeFile(path, decodeShape);
  // The size printed is kShapeSize, because decodeShape has already rejected any other size.
  std::printf("Loading texture %s: %d x %d\n", toNarrow(path).c_str(), kShapeSize, kShapeSize);
  std::fflush(stdout);
  return layer;
}

ShapeSet readShapeSet(const std::wstring& root, const std::vector<std::wstring>& files,
                      const std::function<void(size_t, size_t)>& progress) {
  ShapeSet set;
  auto read = [&](const std::wstring& path, const ShapeLayer& fallback) {
    try {
      set.layers.push_back(readShapeLayer(path));
    } catch (const TextureException& e) {
      // Only TextureException is caught; any other error propagates out of readShapeSet.
      set.layers.push_back(fallback);
      set.problems.push_back("Shape texture " + toNarrow(path) + " failed: " + e.what());
    }
  };
  read(root + L"/Textures/Default.jp2", roundDisc());
  for (size_t i = 0; i < files.size(); ++i) {
    read(files[i], set.layers.front());
    // progress gets the files done so far and the total, once per listed file and not for the
    // default.
    if (progress) progress(i + 1, files.size());
  }
  return set;
}
