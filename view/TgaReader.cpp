/*
 * Decodes uncompressed TGA images. The 18-byte header gives the image type, width, height and bits
 * per pixel, and every unsupported kind throws TextureException before anything is allocated. The
 * pixel bytes after the ID field are copied as they are, with their rows optionally reversed.
 * readTga runs decodeTga on a file's content.
 */
#include "view/TgaReader.h"

#include "model/TextConversion.h"
#include "view/FileBytes.h"
#include "view/TextureException.h"

namespace {

constexpr size_t kHeaderSize = 18;

enum TgaImageType : uint8_t {
  kColourMapped = 1,
  kTrueColour = 2,
  kGrey = 3,
  kColourMappedRle = 9,
  kTrueColourRle = 10,
  kGreyRle = 11,
};

// Low byte first: the bytes 0x00 0x01 give 256.
unsigned littleEndian16(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

// A non-zero colour map type is refused even when the image type says true colour or grey.
void checkImageType(uint8_t colourMapType, uint8_t imageType) {
  if (colourMapType != 0 || imageType == kColourMapped || imageType == kColourMappedRle)
    throw TextureException("Colour-mapped TGA files are not supported.");
  if (imageType == kTrueColourRle || imageType == kGreyRle)
    throw TextureException("Run-length encoded TGA files are not supported.");
  if (imageType != kTrueColour && imageType != kGrey)
    throw TextureException(formatText("TGA image type %d is not supported.", imageType));
}

}  // namespace

TextureImage decodeTga(const uint8_t* data, size_t size, bool flipRows) {
  if (size < kHeaderSize) throw TextureException("The TGA file is shorter than its header.");
  // Byte 0 is the image ID length. That many bytes sit between the header and the pixel data and
  // are skipped.
  const size_t idLength = data[0];
  checkImageType(data[1], data[2]);
  TextureImage image;
  image.width = littleEndian16(data + 12);
  image.height = littleEndian16(data + 14);
  // bits / 8 gives the bytes per pixel used below: 1 for grey, 3 for BGR, 4 for BGRA.
  const int bits = data[16];
  switch (bits) {
    case 8:
      image.pixelFormat = image.internalFormat = GL_LUMINANCE;
      break;
    case 24:
      image.pixelFormat = GL_BGR;
      image.internalFormat = GL_RGB;
      break;
    case 32:
      image.pixelFormat = GL_BGRA;
      image.internalFormat = GL_RGBA;
      break;
    default:
      throw TextureException(formatText("TGA files of %d bits per pixel are not supported.", bits));
  }
  if (image.width == 0 || image.height == 0) throw TextureException("The TGA image has no pixels.");
  const size_t rowBytes = size_t(image.width) * (bits / 8);
  const size_t pixelBytes = rowBytes * image.height;
  // Example: a 256 × 256 image at 32 bits needs 262144 bytes after an offset of 18 + idLength.
  const size_t start = kHeaderSize + idLength;
  // The check is split so that size - start is only computed when start ≤ size, and so cannot wrap
  // around.
  if (size < start || size - start < pixelBytes)
    throw TextureException(formatText("The TGA file is shorter than its pixel data (%d x %d, %d bits).",
                                      image.width, image.height, bits));
  // Only pixelBytes are copied, so anything after the pixels (such as a footer) is ignored.
  image.pixels.assign(data + start, data + start + pixelBytes);
  if (flipRows) reverseRows(image.pixels, rowBytes);
  return image;
}

TextureImage readTga(const std::wstring& path, bool flipRows) {
  return decodeFile(path,
                    [flipRows](const uint8_t* data, size_t size) { return decodeTga(data, size, flipRows); });
}
