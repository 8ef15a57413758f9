/*
 * Tests structure files. readStructure picks a reader from the upper-cased extension.
 * ObjectFileWriter writes networks as vertex, edge and arc sections and writes vectors as
 * "*Elements" files. TextFileWriter prints doubles in a general notation. Round trips check that a
 * written object reads back the same and that saving it again repeats the file byte for byte,
 * while some cases record values the formats cannot keep.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "StructureText.h"
#include "TestSupport.h"
#include "io/NETWriter.h"
#include "io/ObjectFileWriter.h"
#include "io/StructureReader.h"
#include "io/TextFileWriter.h"
#include "model/Hierarchy.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TypedVectors.h"
#include "tests/TempDir.h"

namespace {
// A network with labels, coordinates, a changed size, relations, edges and then arcs.
std::unique_ptr<Network> sampleNetwork() {
  auto network = std::make_unique<Network>(3);
  // Labels are optional; the coordinate and size vectors are written through directly, so they
  // already exist after construction.
  network->labels = std::make_unique<StringPool>(4);
  network->labels->assign(1, "one");
  network->labels->assign(2, "t w o");
  // Chosen to show number formatting: 1234567 is written as 1.234567e+06 and 1e-5 as 1e-05.
  network->x->element(1) = 0.25f;
  network->y->element(1) = 1234567.0f;
  network->z->element(1) = -0.5f;
  network->x->element(3) = 1e-5f;
  network->vertexSize->element(2) = 2.5f;
  // Arguments are from, to, kind, relation and weight; relation 4 arcs are written with a "4:"
  // prefix, relation 0 lines with none.
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(3, 1, LINE_EDGE, 0, -2.0);
  network->addLine(2, 3, LINE_ARC, 4, 0.1);
  network->addLine(3, 3, LINE_ARC, 4, 123456.0);
  return network;
}
}  // namespace

TEST(StructureReader, ChoosesTheFormatByName) {
  TempDir folder;
  // ".Net" is upper-cased before matching, so it still selects the network reader.
  folder.write("a.Net", "*Vertices 2\n*Arcs\n1 2\n");
  folder.write("a.clu", "*Elements 2\n1\n2\n");
  folder.write("b.vec", "no header\n");
  folder.write("c.htr", "*Elements 2\n");
  auto network = readStructure(toWide(folder.path("a.Net")));
  EXPECT_EQ(describe(dynamic_cast<Network&>(*network)), "n=2 | | A1-2 r0 w1");
  auto partition = readStructure(toWide(folder.path("a.clu")));
  EXPECT_EQ(describe(dynamic_cast<Partition&>(*partition)), "PARTITION 2: 1 2");
  // A vector file without a header and a missing .vec both give null instead of throwing, while a
  // missing .NET gives an empty network.
  EXPECT_EQ(readStructure(toWide(folder.path("b.vec"))), nullptr);
  EXPECT_EQ(readStructure(toWide(folder.path("missing.vec"))), nullptr);
  EXPECT_EQ(describe(dynamic_cast<Network&>(*readStructure(toWide(folder.path("missing.NET"))))),
            "n=0 no labels | |");
  EXPECT_EQ(thrownText([&] { readStructure(toWide(folder.path("c.htr"))); }),
            "Invalid line number - should be 0.\nParsing error in line No. 1'Value:'.");
  // A directory named like a network file reaches the reader and fails with the system's error
  // text.
  std::filesystem::create_directory(folder.path("d.net"));
  EXPECT_EQ(thrownText([&] { readStructure(toWide(folder.path("d.net"))); }),
            "Error reading file: Is a directory.");
  // A FIFO or a device is not opened: it could block or never end.
  ASSERT_EQ(mkfifo(folder.path("f.clu").c_str(), 0600), 0);
  EXPECT_EQ(readStructure(toWide(folder.path("f.clu"))), nullptr);
  std::filesystem::create_symlink("/dev/zero", folder.path("zero.vec"));
  // A link to a device is treated like the FIFO: null, nothing read.
  EXPECT_EQ(readStructure(toWide(folder.path("zero.vec"))), nullptr);
  // upperExtension keeps the dot; a name without a dot comes back whole, upper-cased.
  EXPECT_EQ(upperExtension(L"x.Net"), L".NET");
  EXPECT_EQ(upperExtension(L"ab"), L"AB");
}

TEST(NETWriter, WritesTheNetworkFile) {
  TempDir folder;
  const std::string path = folder.path("out.net");
  auto network = sampleNetwork();
  // With twoMode set, the header carries firstModeCount after the vertex count: "*Vertices 3 1".
  network->twoMode = true;
  network->firstModeCount = 1;
  ObjectFileWriter::write(toWide(path), *network);
  // A vertex line is index, quoted label, x y z, then "s_size" and the size. Once labels exist, an
  // unlabelled vertex is written with an empty quoted label.
  EXPECT_EQ(readWholeFile(path),
            "*Vertices 3 1\n"
            "1 \"one\" 0.25 1.234567e+06 -0.5 s_size 1\n"
            "2 \"t w o\" 0 0 0 s_size 2.5\n"
            "3 \"\" 1e-05 0 0 s_size 1\n"
            "*Edges\n"
            "1 2 1\n"
            "3 1 -2\n"
            "*Arcs\n"
            "4:2 3 0.1\n"
            "4:3 3 123456\n");

  // Without labels and sizes, vertex lines carry only the index and the coordinates.
  network->labels.reset();
  network->vertexSize.reset();
  network->twoMode = false;
  ObjectFileWriter::write(toWide(path), *network);
  EXPECT_EQ(readWholeFile(path).rfind("*Vertices 3\n1 0.25 1.234567e+06 -0.5\n2 0 0 0\n", 0), 0u);

  // Without x there are no vertex lines at all, only the header.
  network->x.reset();
  ObjectFileWriter::write(toWide(path), *network);
  EXPECT_EQ(readWholeFile(path), "*Vertices 3\n*Edges\n1 2 1\n3 1 -2\n*Arcs\n4:2 3 0.1\n4:3 3 123456\n");

  // Sections keep the index order of their lines.
  network->addLine(1, 3, LINE_EDGE, 0, 0.5);
  ObjectFileWriter::write(toWide(path), *network);
  EXPECT_EQ(readWholeFile(path),
            "*Vertices 3\n*Edges\n1 2 1\n3 1 -2\n1 3 0.5\n*Arcs\n4:2 3 0.1\n4:3 3 123456\n");

  Network empty;
  ObjectFileWriter::write(toWide(path), empty);
  // An empty network still writes all three section headers.
  EXPECT_EQ(readWholeFile(path), "*Vertices 0\n*Edges\n*Arcs\n");
}

TEST(NETWriter, Failures) {
  TempDir folder;
  const std::string path = folder.path("out.net");
  auto network = sampleNetwork();
  // Leaving x and y but no z makes the writer refuse the vertex section.
  network->z.reset();
  EXPECT_EQ(thrownText([&] { ObjectFileWriter::write(toWide(path), *network); }),
            "NETWriter::writeVerticesNET::x coordinates present, but not both y and z are present as well. "
            "Invalid export.");
  EXPECT_FALSE(std::filesystem::exists(path)) << "no file of the part written";

  const std::string missing = folder.path("no/such/folder.net");
  // Open failures name the quoted path and the system error text.
  EXPECT_EQ(thrownText([&] { ObjectFileWriter::write(toWide(missing), *sampleNetwork()); }),
            "NETWriter::write::cannot create \"" + missing + "\": No such file or directory.");
  // /dev/full opens fine but fails on write, which reaches the write-failure message rather than
  // the create one.
  EXPECT_EQ(thrownText([&] { NETWriter::write("/dev/full", *sampleNetwork()); }),
            "NETWriter::write::cannot write \"/dev/full\": No space left on device.");
}

TEST(ElementWriter, WritesElementFiles) {
  TempDir folder;
  const std::string path = folder.path("out.vec");
  // Each call overwrites the same file and returns its whole text.
  auto write = [&](const ZarnObject& object) {
    ObjectFileWriter::write(toWide(path), object);
    return readWholeFile(path);
  };
  Partition partition(2);
  partition[1] = 3;
  partition[2] = 1;
  // A partition header ends in a space where typed vectors put a type word; floats get 8 decimals
  // and doubles 16.
  EXPECT_EQ(write(partition), "*Elements 2 \n3\n1\n");
  VectorFloat floats(2);
  floats[1] = 2.5f;
  floats[2] = -1.0f / 3;
  EXPECT_EQ(write(floats), "*Elements 2 float\n2.50000000\n-0.33333334\n");
  VectorDouble doubles(1);
  doubles[1] = 0.1;
  EXPECT_EQ(write(doubles), "*Elements 1 double\n0.1000000000000000\n");
  VectorBool bools(2);
  bools[1] = true;
  // Booleans are written as 1 and 0 under the same untyped header as a partition.
  EXPECT_EQ(write(bools), "*Elements 2 \n1\n0\n");
  VectorString strings(2);
  strings[1] = L"a b";
  EXPECT_EQ(write(strings), "*Elements 2 string\na b\n\n");
  EXPECT_EQ(write(VectorInt(0)), "*Elements 0 int\n");
  NodeHierarchy nodes(2);
  nodes[1] = nodes[2] = 3;
  // A NodeHierarchy of size 2 whose entries point to 3 is written as 3 elements, the last one 0.
  EXPECT_EQ(write(nodes), "*Elements 3 nodes\n3\n3\n0\n");
  EXPECT_EQ(write(LinkHierarchy(1)), "*Elements 1 links\n0\n");

  // Objects without a file form write nothing.
  std::remove(path.c_str());
  // The file is removed first, so exists() afterwards shows that none of these three created it.
  ObjectFileWriter::write(toWide(path), SimpleInt(3));
  ObjectFileWriter::write(toWide(path), HierarchyTree());
  ObjectFileWriter::write(toWide(path), Graph(2));
  EXPECT_FALSE(std::filesystem::exists(path));

  const std::string missing = folder.path("no/such/folder.clu");
  // Element files use their own error wording, different from NETWriter's.
  EXPECT_EQ(thrownText([&] { ObjectFileWriter::write(toWide(missing), partition); }),
            "Cannot create element file \"" + missing + "\": No such file or directory.");
  EXPECT_EQ(thrownText([&] { ObjectFileWriter::write(L"/dev/full", partition); }),
            "Cannot write element file \"/dev/full\": No space left on device.");
}

TEST(StructureFiles, RoundTrips) {
  TempDir folder;
  // Within the limits of the format: labels without quotes, relations on all lines of a section or
  // on none, sizes are not read, non-negative vector floats.
  auto network = sampleNetwork();
  // Every size is set to 1, which is the size a vertex gets when none is read, so the rewritten
  // file can match the first.
  network->vertexSize->fill(1.0f);
  const std::string netPath = folder.path("a.net");
  ObjectFileWriter::write(toWide(netPath), *network);
  auto read = readNetwork(toWide(netPath));
  EXPECT_EQ(describe(*read), describe(*network));
  const std::string again = folder.path("b.net");
  ObjectFileWriter::write(toWide(again), *read);
  // A second save of what was read must equal the first file byte for byte, not just describe the
  // same.
  EXPECT_EQ(readWholeFile(again), readWholeFile(netPath));

  struct Case {
    const char* name;
    std::shared_ptr<npVectorBase> vector;
    std::string readBack;
  };
  auto partition = std::make_shared<Partition>(3);
  (*partition)[2] = 5;
  auto floats = std::make_shared<VectorFloat>(2);
  (*floats)[1] = 2.5f;
  auto doubles = std::make_shared<VectorDouble>(1);
  (*doubles)[1] = 0.1;
  auto strings = std::make_shared<VectorString>(2);
  (*strings)[1] = L"x y";
  (*strings)[2] = L"z";
  auto bools = std::make_shared<VectorBool>(2);
  (*bools)[2] = true;
  auto links = std::make_shared<LinkHierarchy>(2);
  (*links)[1] = (*links)[2] = 3;
  // An empty readBack means the object must describe exactly as it was written.
  const Case cases[] = {
      {"p.clu", partition, ""},
      {"f.vec", floats, ""},
      {"d.vec", doubles, ""},
      {"s.vec", strings, ""},
      {"l.hie", links, ""},
      // A Boolean vector has no type word: it comes back as integers.
      {"b.vec", bools, "VECTORINT 2: 0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectFileWriter::write(toWide(folder.path(c.name)), *c.vector);
    auto back = readStructure(toWide(folder.path(c.name)));
    EXPECT_EQ(describe(dynamic_cast<npVectorBase&>(*back)),
              c.readBack.empty() ? describe(*c.vector) : c.readBack);
  }
}

// Load, save, load and save again: the same object and the same file, and a
// file already in the written form is saved byte for byte.
TEST(StructureFiles, AwkwardValuesReadBack) {
  // The previous LC_CTYPE is saved so it can be restored at the end; the cases run under C.UTF-8.
  const char* const locale = std::setlocale(LC_CTYPE, nullptr);
  const std::string previous = locale ? locale : "C";
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  TempDir folder;
  const struct {
    const char* name;
    std::string text;
    bool written;  // already the written form
  } cases[] = {
      {"none.hie", "*Elements 0 links\n", true},
      {"nodes.hie", "*Elements 0 nodes\n", true},
      {"none.clu", "*Elements 0 \n", true},
      {"latin1.vec", "*Elements 3 string\ncaf\xe9\n\xff\xfe\nna\xc3\xafve \xe2\x82\xac\n", true},
      {"latin1.net",
       "*Vertices 2\n1 \"caf\xe9\" 0 0 0 s_size 1\n2 \"\xc3\xa9t\xe9\" 0 0 0 s_size 1\n*Edges\n*Arcs\n",
       true},
      {"bom.clu", "\xEF\xBB\xBF*Elements 2\n3\n1\n", false},
      {"bom.net", "\xEF\xBB\xBF*Vertices 2\n*Edges\n1 2 0.5\n", false},
      {"extremes.net", "*Vertices 1\n1 3.4e38 -1e-45 0\n*Arcs\n1 1 1.7e308\n1 1 -4.9e-324\n", false},
      {"extremes.vec", "*Elements 2 float\n340282346638528859811704183484516925440\n0.00000000001\n", false},
      {"big.vec", "*Elements 2 double\n1" + std::string(308, '0') + "\n0.0000001\n", false},
      {"max.clu", "*Elements 1 \n2147483646\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring first = toWide(folder.write(c.name, c.text));
    const std::wstring saved = toWide(folder.path(std::string("saved-") + c.name));
    const std::wstring again = toWide(folder.path(std::string("again-") + c.name));
    auto read = readStructure(first);
    ASSERT_NE(read, nullptr);
    ObjectFileWriter::write(saved, *read);
    std::unique_ptr<ZarnObject> back;
    // Reading the saved file must not throw; capturing the text means a failure shows the reader's
    // message.
    ASSERT_EQ(thrownText([&] { back = readStructure(saved); }), "(no exception)");
    ASSERT_NE(back, nullptr);
    ObjectFileWriter::write(again, *back);
    // The second save is compared with the first save, not with the source text, which may have
    // been in another form.
    EXPECT_EQ(readWholeFile(toNarrow(again)), readWholeFile(toNarrow(saved)));
    if (c.written) {
      EXPECT_EQ(readWholeFile(toNarrow(saved)), c.text);
    }
    if (auto* network = dynamic_cast<Network*>(read.get()))
      EXPECT_EQ(describe(*network), describe(dynamic_cast<Network&>(*back)));
    else
      EXPECT_EQ(describe(dynamic_cast<npVectorBase&>(*read)), describe(dynamic_cast<npVectorBase&>(*back)));
  }
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(StructureFiles, LimitsOfTheFormats) {
  TempDir folder;
  // Negative float elements are written but the float pattern has no sign.
  VectorDouble negative(1);
  negative[1] = -0.5;
  ObjectFileWriter::write(toWide(folder.path("n.vec")), negative);
  EXPECT_EQ(thrownText([&] { readStructure(toWide(folder.path("n.vec"))); }),
            "Wrong element format.\nParsing error in line No. 2'Line no:'.");

  // A quote in a label ends the label early; the rest is trailing text.
  Network quoted(1);
  quoted.labels = std::make_unique<StringPool>(2);
  quoted.labels->assign(1, "say \"hi\"");
  ObjectFileWriter::write(toWide(folder.path("q.net")), quoted);
  // describe shows vertex 1 labelled only "say ".
  EXPECT_EQ(describe(*readNetwork(toWide(folder.path("q.net")))), "n=1 | 1\"say \" |");

  // Mixed relations: the writer omits relation 0, the reader keeps the last prefix.
  Network mixed(2);
  mixed.addLine(1, 2, LINE_EDGE, 3, 1.0);
  mixed.addLine(2, 1, LINE_EDGE, 0, 1.0);
  ObjectFileWriter::write(toWide(folder.path("m.net")), mixed);
  // The written file carries relation 3 on the first edge only, yet both edges come back with
  // relation 3.
  EXPECT_EQ(describe(*readNetwork(toWide(folder.path("m.net")))), "n=2 | | E1-2 r3 w1 E2-1 r3 w1");
}

TEST(TextFileWriter, GeneralNotationKeepsEveryValue) {
  // Includes signed zero, the smallest subnormal, the largest finite double, infinity, and values
  // near the six-digit %g limit such as 999999.5 and 1234567.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.25,
                                1234567.0,
                                123456.0,
                                999999.5,
                                1e6,
                                1e-5,
                                0.0001,
                                1e300,
                                -1e-300,
                                5e-324,
                                0.1,
                                1.0 / 3,
                                0.123456789,
                                12345.678,
                                1e-7,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity()};
  // The fixed seed keeps the values the same on every run. Mantissas in [-10, 10) are scaled by 2
  // to the power -40 through 39, and each is paired with an integer of magnitude up to 10^6.
  std::mt19937_64 rng(3);
  for (int i = 0; i < 20000; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(-10, 10)(rng);
    values.push_back(std::ldexp(mantissa, static_cast<int>(rng() % 80) - 40));
    values.push_back(std::round(mantissa * 100000));
  }
  TempDir folder;
  const std::string path = folder.path("g.txt");
  {
    // The inner scope closes the writer before the file is read back.
    TextFileWriter out;
    ASSERT_TRUE(out.open(path));
    for (double v : values) {
      out.writeGeneral(v);
      out.write('\n');
    }
    ASSERT_TRUE(out.close());
  }
  std::istringstream lines(readWholeFile(path));
  std::string line;
  for (double v : values) {
    ASSERT_TRUE(std::getline(lines, line));
    SCOPED_TRACE(line);
    const double back = std::strtod(line.c_str(), nullptr);
    // memcmp compares the bit patterns, so 0.0 and -0.0 are told apart where == would not.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
    // "%g" wherever it loses nothing.
    char g[64];
    std::snprintf(g, sizeof g, "%g", v);
    // Wherever %g reads back exactly with the same sign, the writer must give exactly %g's text;
    // otherwise only the exact round trip is required.
    if (std::strtod(g, nullptr) == v && std::signbit(std::strtod(g, nullptr)) == std::signbit(v)) {
      EXPECT_EQ(line, g);
    }
  }
}
