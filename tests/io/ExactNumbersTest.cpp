/*
 * Checks that floats and doubles written by the network and element writers read back with
 * identical bits. Writing a read-back network a second time must give the same bytes. Values that
 * need no extra digits keep the usual fixed-point text. The value lists mix numbers that need many
 * significant digits with short ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "io/ObjectFileWriter.h"
#include "io/StructureReader.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"
#include "tests/TempDir.h"

// Reading back what the writers wrote gives the same floats, bit for bit.

namespace {
template <typename T>
bool sameBits(T a, T b) {
  // Compares the stored bytes rather than using ==, so any change in the bit pattern counts,
  // including 0.0 versus -0.0.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

const double kDoubles[] = {0.123456789,
                           1234567.0,
                           1234567.1,
                           0.1,
                           1.0 / 3,
                           2.0 / 3,
                           1e-20,
                           5e-324,
                           2.2250738585072014e-308,
                           std::numeric_limits<double>::max(),
                           9007199254740993.0,
                           123456789012.34567,
                           0.30000000000000004,
                           1e22,
                           0.5};
const float kFloats[] = {12345.678f,    0.1f,        1.0f / 3, 1e-30f, 1.4e-45f,
                         3.4028235e38f, 16777215.0f, 0.95f,    7.0f};
}  // namespace

TEST(ExactNumbers, NetworkWeightsAndCoordinatesReadBack) {
  TempDir dir;
  // One vertex per float, so each float is written once as each coordinate.
  const int n = static_cast<int>(std::size(kFloats));
  Network network(n);
  network.labels = std::make_unique<StringPool>(n + 1);
  for (int v = 1; v <= n; ++v) {
    const float f = kFloats[v - 1];
    network.x->element(v) = f;
    network.y->element(v) = -f;
    // x, y and z differ for every vertex, so a coordinate read into the wrong axis would be
    // caught.
    network.z->element(v) = f / 7;
  }
  for (double w : kDoubles) network.addLine(1, 2, LINE_EDGE, 0, w);
  // Each weight appears twice, as an edge and negated as an arc, so both line kinds and both signs
  // are read back.
  for (double w : kDoubles) network.addLine(2, 1, LINE_ARC, 0, -w);
  ObjectFileWriter::write(toWide(dir.path("a.net")), network);
  auto back = readNetwork(toWide(dir.path("a.net")));
  for (int v = 1; v <= n; ++v) {
    SCOPED_TRACE(kFloats[v - 1]);
    EXPECT_TRUE(sameBits(back->x->element(v), network.x->element(v)));
    EXPECT_TRUE(sameBits(back->y->element(v), network.y->element(v)));
    EXPECT_TRUE(sameBits(back->z->element(v), network.z->element(v)));
  }
  // The counts must match before the loop reads records 1 to last() from both networks.
  ASSERT_EQ(back->lines.last(), network.lines.last());
  for (int i = 1; i <= network.lines.last(); ++i) {
    SCOPED_TRACE(network.lines.record(i).weight);
    EXPECT_TRUE(sameBits(back->lines.record(i).weight, network.lines.record(i).weight));
  }
  // Saving again gives the same bytes.
  ObjectFileWriter::write(toWide(dir.path("b.net")), *back);
  // Identical bytes show that the values read back print to exactly the same text as the
  // originals.
  EXPECT_EQ(readWholeFile(dir.path("b.net")), readWholeFile(dir.path("a.net")));
}

TEST(ExactNumbers, ElementFilesReadBack) {
  TempDir dir;
  VectorDouble doubles(static_cast<int>(std::size(kDoubles)));
  // The vectors index from 1, so element i holds list entry i - 1.
  for (int i = 1; i <= doubles.size(); ++i) doubles[i] = kDoubles[i - 1];
  VectorFloat floats(static_cast<int>(std::size(kFloats)));
  for (int i = 1; i <= floats.size(); ++i) floats[i] = kFloats[i - 1];
  ObjectFileWriter::write(toWide(dir.path("d.vec")), doubles);
  ObjectFileWriter::write(toWide(dir.path("f.vec")), floats);
  auto backDoubles = readStructure(toWide(dir.path("d.vec")));
  auto backFloats = readStructure(toWide(dir.path("f.vec")));
  // A reference dynamic_cast throws if the reader returned another kind, so the element type is
  // checked too.
  auto& d = dynamic_cast<VectorDouble&>(*backDoubles);
  auto& f = dynamic_cast<VectorFloat&>(*backFloats);
  for (int i = 1; i <= doubles.size(); ++i) {
    SCOPED_TRACE(doubles[i]);
    EXPECT_TRUE(sameBits(d[i], doubles[i]));
  }
  for (int i = 1; i <= floats.size(); ++i) {
    SCOPED_TRACE(floats[i]);
    EXPECT_TRUE(sameBits(f[i], floats[i]));
  }
}

// Doubles print with 16 decimals and floats with 8 when that loses nothing. Smaller values such as
// 1e-20 get as many more digits as they need.
TEST(ExactNumbers, UsualTextWhereItLosesNothing) {
  const struct {
    std::wstring written, expected;
  } cases[] = {
      {VectorDouble(1).elementToString(1), L"0.0000000000000000"},
      {[] {
         VectorDouble v(1);
         v[1] = 0.5;
         return v.elementToString(1);
       }(),
       L"0.5000000000000000"},
      {[] {
         VectorDouble v(1);
         v[1] = 1e-20;
         return v.elementToString(1);
       }(),
       L"0.00000000000000000001"},
      {[] {
         VectorFloat v(1);
         v[1] = 2.5f;
         return v.elementToString(1);
       }(),
       L"2.50000000"},
      {[] {
         VectorFloat v(1);
         v[1] = 1e-9f;
         return v.elementToString(1);
       }(),
       L"0.000000001"},
  };
  // Each written text is computed once in the table, so this only compares strings.
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}
