/*
 * Tests readTextureFile, which chooses the TGA or JPEG 2000 reader by the file's content, whatever
 * its extension, and returns rows bottom first. A file that cannot be decoded raises a
 * TextureException that carries both the reader's message and the path it was given.
 */
#include <gtest/gtest.h>

#include "TextureFixtures.h"
#include "view/TextureException.h"
#include "view/TextureFile.h"

TEST(TextureFile, ChoosesTheReaderByContentAndGivesRowsBottomFirst) {
  TempDir dir;
  const std::string jp2 = readWholeFile(toNarrow(textureFixture("rgba-2x2.jp2")));
  const std::string tga = readWholeFile(toNarrow(textureFixture("rgba-2x2.tga")));
  const std::string topFirstGrey = [] {
    // A 1 x 2 grey TGA whose descriptor 0x20 marks the first stored row as the top. Its rows {1,
    // 2} must come out as {2, 1}.
    const Bytes file = TgaFile{1, 2, 8, 3, 0, 0, 0x20, {1, 2}}.bytes();
    return std::string(file.begin(), file.end());
  }();
  // The expected BGRA bytes of each fixture: four texels, two rows of two.
  const Bytes jp2Rows = {255, 0, 0, 255, 30, 20, 10, 51, 0, 0, 255, 255, 0, 255, 0, 127};
  const Bytes tgaRows = {0, 0, 255, 255, 0, 255, 0, 127, 255, 0, 0, 255, 30, 20, 10, 51};
  const struct {
    const char* name;
    std::string content;
    Bytes pixels;
    GLenum pixelFormat;
    GLenum internalFormat;
  } cases[] = {
      {"background.jp2", jp2, jp2Rows, GL_BGRA, GL_RGBA},
      {"jp2-named.tga", jp2, jp2Rows, GL_BGRA, GL_RGBA},
      {"origin-at-bottom.tga", tga, tgaRows, GL_BGRA, GL_RGBA},
      {"tga-named.jp2", tga, tgaRows, GL_BGRA, GL_RGBA},
      {"origin-at-top.tga", topFirstGrey, {2, 1}, GL_LUMINANCE, GL_LUMINANCE},
  };
  // The same content is written under a name of either extension, so only the content can decide
  // the reader.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextureImage image = readTextureFile(toWide(dir.write(c.name, c.content)));
    EXPECT_EQ(image.pixels, c.pixels);
    EXPECT_EQ(image.pixelFormat, c.pixelFormat);
    EXPECT_EQ(image.internalFormat, c.internalFormat);
  }
}

TEST(TextureFile, FailuresNameTheFile) {
  TempDir dir;
  const struct {
    const char* name;
    std::string content;
    std::string error;
  } cases[] = {
      {"short.tga", std::string(10, '\0'), "The TGA file is shorter than its header."},
      {"broken.jp2", std::string("\0\0\0\x0CjP  \r\n\x87\n", 12), "ERROR -> Jpeg decode failed!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring path = toWide(dir.write(c.name, c.content));
    try {
      readTextureFile(path);
      ADD_FAILURE() << "read";
    } catch (const TextureException& e) {
      EXPECT_EQ(e.what(), c.error);
      // The path in the exception is the same wide path that was passed in.
      EXPECT_EQ(e.path(), path);
    }
  }
}
