/*
 * Tests the TGA reader. decodeTga works on a byte buffer and a flag that reverses the row order;
 * readTga reads a file and then decodes it. The pixel bytes are passed through in file order, and
 * the bit depth chooses the GL formats: 8 bits gives luminance, 24 gives BGR/RGB, and 32 gives
 * BGRA/RGBA. Rejected input is checked by its exact message text.
 */
#include <gtest/gtest.h>

#include "TextureFixtures.h"
#include "tests/io/TestSupport.h"
#include "view/TextureException.h"
#include "view/TgaReader.h"

namespace {

TextureImage decode(const Bytes& file, bool flipRows) {
  return decodeTga(file.data(), file.size(), flipRows);
}

}  // namespace

TEST(TgaReader, AcceptedFiles) {
  // Two rows of two texels at 4 bytes each; flipped, the row 11..18 comes first.
  const Bytes twoRows32 = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};
  const struct {
    const char* name;
    TgaFile file;
    bool flipRows;
    Bytes pixels;
    GLenum pixelFormat;
    GLenum internalFormat;
  } cases[] = {
      {"24 bits, one row",
       {2, 1, 24, 2, 0, 0, 0, {1, 2, 3, 4, 5, 6}},
       false,
       {1, 2, 3, 4, 5, 6},
       GL_BGR,
       GL_RGB},
      {"24 bits, one row, flipped",
       {2, 1, 24, 2, 0, 0, 0, {1, 2, 3, 4, 5, 6}},
       true,
       {1, 2, 3, 4, 5, 6},
       GL_BGR,
       GL_RGB},
      {"32 bits, two rows", {2, 2, 32, 2, 0, 0, 0, twoRows32}, false, twoRows32, GL_BGRA, GL_RGBA},
      {"32 bits, two rows, flipped",
       {2, 2, 32, 2, 0, 0, 0, twoRows32},
       true,
       {11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4, 5, 6, 7, 8},
       GL_BGRA,
       GL_RGBA},
      {"8-bit grey, three rows flipped",
       {1, 3, 8, 3, 0, 0, 0, {7, 8, 9}},
       true,
       {9, 8, 7},
       GL_LUMINANCE,
       GL_LUMINANCE},
      {"image ID skipped", {1, 1, 24, 2, 0, 5, 0, {1, 2, 3}}, false, {1, 2, 3}, GL_BGR, GL_RGB},
      {"bytes after the pixels ignored",
       {1, 1, 8, 3, 0, 0, 0, {1, 2, 3}},
       false,
       {1},
       GL_LUMINANCE,
       GL_LUMINANCE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // bytes() builds the 18-byte header, then idLength filler bytes, then the data. The "image ID
    // skipped" case therefore puts 5 bytes before the pixels. With a single row, flipping changes
    // nothing. Three 8-bit rows 7, 8, 9 flip to 9, 8, 7. A 1 x 1 8-bit image takes only the first
    // of the 3 data bytes.
    const TextureImage image = decode(c.file.bytes(), c.flipRows);
    EXPECT_EQ(image.width, c.file.width);
    EXPECT_EQ(image.height, c.file.height);
    EXPECT_EQ(image.pixels, c.pixels);
    EXPECT_EQ(image.pixelFormat, c.pixelFormat);
    EXPECT_EQ(image.internalFormat, c.internalFormat);
  }
}

TEST(TgaReader, RejectedFilesSayWhy) {
  const std::string shortPixels = "The TGA file is shorter than its pixel data";
  // The header is 18 bytes, so 17 bytes is too short. The largest header needs 65535 * 65535 * 4 =
  // 17179344900 pixel bytes, more than 32 bits can hold, and must still be reported as short. An
  // image ID of 255 bytes runs past a file that has no data.
  const struct {
    const char* name;
    Bytes file;
    std::string error;
  } cases[] = {
      {"empty", {}, "The TGA file is shorter than its header."},
      {"17 bytes", Bytes(17, 0), "The TGA file is shorter than its header."},
      {"16 bits", TgaFile{1, 1, 16, 2, 0, 0, 0, {1, 2}}.bytes(),
       "TGA files of 16 bits per pixel are not supported."},
      {"colour map present", TgaFile{1, 1, 8, 1, 1, 0, 0, {1}}.bytes(),
       "Colour-mapped TGA files are not supported."},
      {"colour-mapped type", TgaFile{1, 1, 8, 1, 0, 0, 0, {1}}.bytes(),
       "Colour-mapped TGA files are not supported."},
      {"run-length encoded", TgaFile{1, 1, 24, 10, 0, 0, 0, {0, 1, 2, 3}}.bytes(),
       "Run-length encoded TGA files are not supported."},
      {"no image data", TgaFile{1, 1, 24, 0, 0, 0, 0, {}}.bytes(), "TGA image type 0 is not supported."},
      {"zero width", TgaFile{0, 5, 24, 2, 0, 0, 0, {}}.bytes(), "The TGA image has no pixels."},
      {"one byte short", TgaFile{2, 2, 24, 2, 0, 0, 0, Bytes(11, 0)}.bytes(),
       shortPixels + " (2 x 2, 24 bits)."},
      {"largest header, no data", TgaFile{65535, 65535, 32, 2, 0, 0, 0, {}}.bytes(),
       shortPixels + " (65535 x 65535, 32 bits)."},
      {"image ID longer than the file", TgaFile{1, 1, 8, 3, 0, 255, 0, {}}.bytes(),
       shortPixels + " (1 x 1, 8 bits)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly the bytes of the file: reading past them is caught by ASan.
    const Bytes exact(c.file);
    EXPECT_EQ(thrownText([&] { decode(exact, false); }), c.error);
  }
}

TEST(TgaReader, ReadsFilesAndNamesTheOneItCannotRead) {
  // Unflipped, the RGBA fixture's bytes come out in file order.
  const TextureImage image = readTga(textureFixture("rgba-2x2.tga"), false);
  EXPECT_EQ(image.pixels, (Bytes{0, 0, 255, 255, 0, 255, 0, 127, 255, 0, 0, 255, 30, 20, 10, 51}));
  EXPECT_EQ(image.pixelFormat, GLenum(GL_BGRA));
  // 2 x 2 texels at 3 bytes each is 12 bytes, read here with the rows flipped.
  const TextureImage rgb = readTga(textureFixture("rgb-2x2.tga"), true);
  EXPECT_EQ(rgb.pixels, (Bytes{255, 0, 0, 30, 20, 10, 0, 0, 255, 0, 255, 0}));
  EXPECT_EQ(rgb.pixelFormat, GLenum(GL_BGR));

  TempDir dir;
  // A missing file and a directory both fail when the file is read, before any decoding.
  const std::wstring missing = toWide(dir.path("missing.tga"));
  const std::wstring folder = toWide(dir.root());
  // A JPEG 2000 file given to the TGA reader has its third byte read as image type 0.
  const std::wstring jp2 = textureFixture("rgba-2x2.jp2");
  const struct {
    std::wstring path;
    std::string error;
  } failures[] = {
      {missing, "The file cannot be read."},
      {folder, "The file cannot be read."},
      {jp2, "TGA image type 0 is not supported."},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(toNarrow(f.path));
    try {
      readTga(f.path, false);
      ADD_FAILURE() << "read";
    } catch (const TextureException& e) {
      EXPECT_EQ(e.what(), f.error);
      EXPECT_EQ(e.path(), f.path);
    }
  }
}
