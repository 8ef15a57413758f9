/*
 * Tests reading shape textures into layers of kShapeSize by kShapeSize texels, with four BGRA
 * bytes and one depth byte per texel. readShapeSet puts the default shape from the resources
 * folder first, then one layer for each given file in order. It reports progress once per file and
 * records each failure as text while filling that layer with the round disc, so later layers keep
 * their numbers. The fixture files are plain single-colour TGAs that writePlainTga writes into a
 * temporary directory.
 */
#include "view/ShapeSet.h"

#include <gtest/gtest.h>

#include "model/TextConversion.h"
#include "tests/view/ShapeFixtures.h"

namespace {

const uint8_t* texel(const ShapeLayer& layer, int x, int y) {
  // Rows are kShapeSize texels of 4 bytes each, so this points at the blue byte of texel (x, y).
  return &layer.bgra[(size_t(y) * kShapeSize + size_t(x)) * 4];
}

TEST(ShapeSetTest, TheDefaultShapeComesFirstThenOneLayerPerFileInOrder) {
  TempDir dir;
  const std::string red = writePlainTga(dir, "red.tga", kShapeSize, 255, 0, 0);
  const std::string blue = writePlainTga(dir, "blue.tga", kShapeSize, 0, 0, 255);
  // The callback must count up by one each time. Its total is the 2 given files; the default shape
  // is not counted.
  size_t lastDone = 0, lastTotal = 0;
  const ShapeSet set = readShapeSet(toWide(std::string(ZARNEX_SOURCE_DIR) + "/resources"),
                                    {toWide(red), toWide(blue)}, [&](size_t done, size_t total) {
                                      EXPECT_EQ(done, lastDone + 1);
                                      lastDone = done;
                                      lastTotal = total;
                                    });
  // The streamed message is only built when the check fails, that is, when problems holds an
  // entry.
  EXPECT_TRUE(set.problems.empty()) << set.problems.front();
  ASSERT_EQ(set.layers.size(), 3u);
  EXPECT_EQ(lastDone, 2u);
  EXPECT_EQ(lastTotal, 2u);
  const struct {
    size_t layer;
    uint8_t b, g, r, a;
  } centres[] = {{0, 255, 255, 255, 255}, {1, 0, 0, 255, 255}, {2, 255, 0, 0, 255}};
  for (const auto& row : centres) {
    SCOPED_TRACE(row.layer);
    const ShapeLayer& layer = set.layers[row.layer];
    ASSERT_EQ(layer.bgra.size(), size_t(kShapeSize) * kShapeSize * 4);
    ASSERT_EQ(layer.depth.size(), size_t(kShapeSize) * kShapeSize);
    const uint8_t* centre = texel(layer, kShapeSize / 2, kShapeSize / 2);
    EXPECT_EQ(centre[0], row.b);
    EXPECT_EQ(centre[1], row.g);
    EXPECT_EQ(centre[2], row.r);
    EXPECT_EQ(centre[3], row.a);
  }
  EXPECT_EQ(texel(set.layers[0], 0, 0)[3], 0) << "the default disc leaves its corners out";
  EXPECT_EQ(set.layers[1].depth[0], 255) << "a TGA has no depth: full";
  // The default disc's depth rises from a corner towards its centre.
  EXPECT_LT(set.layers[0].depth[0], set.layers[0].depth[size_t(kShapeSize / 2) * kShapeSize + kShapeSize / 2]);
}

// A file that cannot be a shape is named; its layer holds the default shape,
// so the layers after it keep their numbers.
TEST(ShapeSetTest, FilesThatAreNoShapesAreNamedAndKeepTheirLayer) {
  TempDir dir;
  const std::string small = writePlainTga(dir, "small.tga", 128, 255, 0, 0);
  const std::string wide = writePlainTga(dir, "wide.tga", 257, 255, 0, 0);
  const std::string good = writePlainTga(dir, "good.tga", kShapeSize, 0, 255, 0);
  // This file is never written, so it cannot be read.
  const std::string missing = dir.path("missing.jp2");
  const ShapeSet set =
      readShapeSet(toWide(dir.root()), {toWide(small), toWide(wide), toWide(missing), toWide(good)});
  const std::vector<std::string> expected = {
      "Shape texture " + dir.root() + "/Textures/Default.jp2 failed: The file cannot be read.",
      "Shape texture " + small + " failed: The shape is 128 x 128, not 256 x 256.",
      "Shape texture " + wide + " failed: The shape is 257 x 257, not 256 x 256.",
      "Shape texture " + missing + " failed: The file cannot be read.",
  };
  EXPECT_EQ(set.problems, expected);
  // The default shape plus four files gives five layers, although four of them failed.
  ASSERT_EQ(set.layers.size(), 5u);
  const ShapeLayer disc = roundDisc();
  // Layers 0 to 3 are the failed default and the three bad files, each replaced by roundDisc.
  for (size_t layer : {0, 1, 2, 3}) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(set.layers[layer].bgra, disc.bgra);
    EXPECT_EQ(set.layers[layer].depth, disc.depth);
  }
  // Texel byte 1 is green, and only the good file is green.
  EXPECT_EQ(texel(set.layers[4], 0, 0)[1], 255) << "the good file after them is layer 4";
}

TEST(ShapeSetTest, TheShippedShapesAreReadWithTheirDepth) {
  for (const char* name : {"Default", "P1", "O1", "N1", "C1", "H1", "eye"}) {
    SCOPED_TRACE(name);
    const ShapeLayer layer =
        readShapeLayer(toWide(std::string(ZARNEX_SOURCE_DIR) + "/resources/Textures/" + name + ".jp2"));
    EXPECT_EQ(layer.bgra.size(), size_t(kShapeSize) * kShapeSize * 4);
    EXPECT_EQ(layer.depth.size(), size_t(kShapeSize) * kShapeSize);
    EXPECT_EQ(texel(layer, 0, 0)[3], 0) << "a transparent corner";
  }
}

}  // namespace
