/*
 * Tests the JPEG 2000 texture reader. It decodes RGBA and RGBA-plus-depth fixtures into BGRA bytes
 * and a separate depth plane. It checks the exact error text for each kind of rejected file, and
 * that a failed read names its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TextureFixtures.h"
#include "tests/io/TestSupport.h"
#include "view/Jpeg2000Reader.h"
#include "view/TextureException.h"

namespace {

Jpeg2000Image decode(const Bytes& file) { return decodeJpeg2000(file.data(), file.size()); }

// Writes value most significant byte first, as the JP2 header box and the SIZ marker store their
// fields.
void putBigEndian32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

// The file with its image size (in the JP2 header box and the codestream's
// SIZ marker, one tile) set to width × height.
Bytes withImageSize(Bytes file, uint32_t width, uint32_t height) {
  const uint8_t ihdr[] = {'i', 'h', 'd', 'r'};
  // The offset just past the 'ihdr' box type, where the box stores height and then width.
  auto box = std::search(file.begin(), file.end(), std::begin(ihdr), std::end(ihdr)) - file.begin() + 4;
  putBigEndian32(file, box, height);
  putBigEndian32(file, box + 4, width);
  const uint8_t siz[] = {0xFF, 0x51};
  // From the 0xFF51 marker, skipping the marker, Lsiz and Rsiz puts Xsiz at 6. The tile sizes
  // follow the image size and offset fields, at 22 and 26.
  auto marker = std::search(file.begin(), file.end(), std::begin(siz), std::end(siz)) - file.begin();
  putBigEndian32(file, marker + 6, width);    // Xsiz
  putBigEndian32(file, marker + 10, height);  // Ysiz
  putBigEndian32(file, marker + 22, width);   // XTsiz
  putBigEndian32(file, marker + 26, height);  // YTsiz
  return file;
}

}  // namespace

TEST(Jpeg2000Reader, DecodesRgbaAndDepthComponents) {
  const Jpeg2000Image rgba = readJpeg2000(textureFixture("rgba-2x2.jp2"));
  EXPECT_EQ(rgba.width, 2);
  EXPECT_EQ(rgba.height, 2);
  // Each pixel comes out in blue, green, red, alpha order.
  EXPECT_EQ(rgba.bgra, (Bytes{0, 0, 255, 255, 0, 255, 0, 127, 255, 0, 0, 255, 30, 20, 10, 51}));
  EXPECT_TRUE(rgba.depth.empty());

  // Components 0 … 4 hold the samples 1–4, 5–8, … 17–20.
  const Jpeg2000Image withDepth = readJpeg2000(textureFixture("depth-2x2.jp2"));
  // Component 0 is therefore red: the first pixel is B 9, G 5, R 1, A 13, and component 4 becomes
  // the depth plane.
  EXPECT_EQ(withDepth.bgra, (Bytes{9, 5, 1, 13, 10, 6, 2, 14, 11, 7, 3, 15, 12, 8, 4, 16}));
  EXPECT_EQ(withDepth.depth, (Bytes{17, 18, 19, 20}));
}

TEST(Jpeg2000Reader, RejectedFilesSayWhy) {
  // The oversized case changes only the header sizes of this 2 × 2 file, yet the reader still
  // gives the size as its reason.
  const Bytes rgba = fileBytes(textureFixture("rgba-2x2.jp2"));
  const std::string decodeFailed = "ERROR -> Jpeg decode failed!\n";
  const struct {
    const char* name;
    Bytes file;
    std::string error;
  } cases[] = {
      {"three components", fileBytes(textureFixture("rgb-2x2.jp2")),
       "\nError: Jpeg must have at least RGBA components.\n"},
      {"signed components", fileBytes(textureFixture("signed-2x2.jp2")),
       "\nError: Jpeg signed or non 8-bits RGBA components are not supported.\n"},
      {"16-bit components", fileBytes(textureFixture("rgba16-2x2.jp2")),
       "\nError: Jpeg signed or non 8-bits RGBA components are not supported.\n"},
      {"subsampled alpha", fileBytes(textureFixture("subsampled-2x2.jp2")),
       "\nError: Jpeg components must be of equal dimensions.\n"},
      {"too large for a texture", withImageSize(rgba, 8192, 4097),
       "\nError: Jpeg image too large for a texture.\n"},
      {"empty", {}, decodeFailed},
      {"a TGA file", fileBytes(textureFixture("rgba-2x2.tga")), decodeFailed},
      {"first half", Bytes(rgba.begin(), rgba.begin() + rgba.size() / 2), decodeFailed},
      {"all but the last byte", Bytes(rgba.begin(), rgba.end() - 1), decodeFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // thrownText gives the text of what decode throws, so each message must match exactly, leading
    // and trailing newlines included.
    EXPECT_EQ(thrownText([&] { decode(c.file); }), c.error);
  }
}

TEST(Jpeg2000Reader, NamesTheFileItCannotRead) {
  const std::wstring path = textureFixture("rgb-2x2.jp2");
  try {
    readJpeg2000(path);
    // Reached only if readJpeg2000 accepts the three-component file that decode rejects.
    ADD_FAILURE() << "read";
  } catch (const TextureException& e) {
    EXPECT_EQ(e.path(), path);
  }
}
