/*
 * Tests the graph file readers and writers end to end, using real files in a temporary folder.
 * Each reader case writes a Row's content under a name whose extension picks the format. It reads
 * the file with StructureFileReader and compares a one-line description of the resulting Network,
 * plus any warning, or else the thrown error text with the path replaced by "@". The writer tests
 * build a small network, write it with ObjectFileWriter, read it back with readStructure and
 * compare descriptions. They also check the exact CSV text, and the errors for folders that do not
 * exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/ObjectFileWriter.h"
#include "io/StructureFileReader.h"
#include "io/StructureReader.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"
#include "tests/io/TestSupport.h"

namespace {

// The network in one line: labels; lines ("-" edge, ">" arc, ":" weight);
// the coordinates and sizes that differ from 0 and 1.
std::string describe(const Network& network) {
  // Labels are joined with commas and nothing is escaped; a vertex without a label adds an empty
  // item, so three unlabeled vertices give "labels ,,".
  std::string text = "labels";
  for (int v = 1; v <= network.vertexCount; ++v)
    text += std::string(v == 1 ? " " : ",") + network.vertexLabel(v);
  text += " | lines";
  // Each line is written as from, ">" for an arc or "-" otherwise, to, and then the weight with
  // %g, in the order allLines returns them; %g makes 1e-7 print as 1e-07.
  for (int k : network.allLines()) {
    const Line& l = network.line(k);
    text += formatText(" %d%s%d:%g", l.from, l.kind & LINE_ARC ? ">" : "-", l.to, l.weight);
  }
  std::string places, sizes;
  // Only vertices off the origin, or with a size other than 1, are listed, so the xyz and size
  // parts vanish when every vertex has the defaults and expected strings can leave them out.
  for (int v = 1; v <= network.vertexCount; ++v) {
    const float x = network.x->element(v), y = network.y->element(v), z = network.z->element(v);
    if (x != 0 || y != 0 || z != 0) places += formatText(" %d(%g,%g,%g)", v, x, y, z);
    if (network.vertexSize->element(v) != 1) sizes += formatText(" %d:%g", v, network.vertexSize->element(v));
  }
  if (!places.empty()) text += " | xyz" + places;
  if (!sizes.empty()) text += " | size" + sizes;
  return text;
}

// One reader case: a trace name, a file name whose extension selects the format, the file's
// content, the expected readRow text and the directed setting given to the reader.
struct Row {
  const char* name;
  const char* file;  // the extension says the format
  std::string content;
  std::string result;  // describe() and the warning, or the error with "@" for the path
  // In the edge-list "directed setting" row, true makes every line without its own directed value
  // an arc.
  bool directed = false;
};

// Reads row's file; describe() of the network and " | warning: ..." when the
// reader warns, or the error text.
std::string readRow(const TempDir& dir, const Row& row) {
  // All rows of one test share one folder and often the same file name, so each write replaces the
  // previous row's file before it is read.
  const std::string path = dir.write(row.file, row.content);
  try {
    StructureFileReader reader(toWide(path), row.directed);
    reader.readAll();
    auto object = reader.take();
    // A dynamic_cast to a reference throws std::bad_cast if the object is not a Network, and the
    // catch below turns that into the result text like any reader error.
    std::string text = describe(dynamic_cast<const Network&>(*object));
    if (!reader.warning().empty()) text += " | warning: " + reader.warning();
    return text;
  } catch (const std::exception& e) {
    std::string text = e.what();
    // Error texts start with the temporary path, which differs on every run; replacing that prefix
    // with "@" gives fixed expectations such as "@:3: Empty source field." for a failure on the
    // file's third line.
    if (text.compare(0, path.size(), path) == 0) text.replace(0, path.size(), "@");
    return text;
  }
}

// Each row runs under a trace of its name, and EXPECT_EQ does not stop the loop, so one run
// reports every failing row.
void expectRows(const std::vector<Row>& rows) {
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(readRow(dir, row), row.result);
  }
}

}  // namespace

// Vertices are numbered in order of first appearance, so the ids 10, 20 and 1000000000 become
// three vertices labeled with those ids. Columns are found by header name, and unknown ones are
// named once in the warning. A header without the expected names falls back to the first two
// columns. A .TSV extension selects tabs in either letter case. Error texts carry the failing line
// number after the "@".
TEST(EdgeListReader, Files) {
  expectRows({
      {"labels in order of appearance", "a.csv", "source,target\nalice,bob\ncarol,bob\n",
       "labels alice,bob,carol | lines 1-2:1 3-2:1"},
      {"ids that are not 1..n need no vertices of their own", "a.csv",
       "source,target\n10,20\n20,1000000000\n", "labels 10,20,1000000000 | lines 1-2:1 2-3:1"},
      {"weights, empty weight is 1", "a.csv", "source,target,weight\na,b,2.5\nb,c,\nc,a,-1e-3\n",
       "labels a,b,c | lines 1-2:2.5 2-3:1 3-1:-0.001"},
      {"directed setting", "a.csv", "source,target\na,b\nb,a\n", "labels a,b | lines 1>2:1 2>1:1", true},
      {"directed column, mixed", "a.csv", "source,target,directed\na,b,true\nb,c,0\nc,a,\n",
       "labels a,b,c | lines 1>2:1 2-3:1 3-1:1"},
      {"parallel lines and loops", "a.csv", "source,target\na,b\na,b\nb,a\nc,c\n",
       "labels a,b,c | lines 1-2:1 1-2:1 2-1:1 3-3:1"},
      {"quoted fields", "a.csv",
       "source,target,weight\n\"Smith, J.\",\"say \"\"hi\"\"\",1\n\"two\nlines\", b ,\" 2\"\n",
       "labels Smith, J.,say \"hi\",two\nlines,b | lines 1-2:1 3-4:2"},
      {"byte order mark and CRLF", "a.csv", "\xEF\xBB\xBFsource,target\r\na,b\r\nb,c\r\n",
       "labels a,b,c | lines 1-2:1 2-3:1"},
      {"columns by name, others named once", "a.csv", "weight,target,colour,source,note\n3,b,red,a,x\n",
       "labels a,b | lines 1-2:3 | warning: Ignored columns: colour, note"},
      {"header without the names: the first two columns", "a.csv", "from,to\nx,y\n",
       "labels x,y | lines 1-2:1"},
      {"rows of empty fields and blank lines are skipped", "a.csv", "source,target\na,b\n,\n\n,,\n",
       "labels a,b | lines 1-2:1"},
      {"tab-separated, blanks kept inside labels", "a.TSV", "source\ttarget\tweight\nnew york\t\"a\tb\"\t2\n",
       "labels new york,a\tb | lines 1-2:2"},
      {"header of one column", "a.csv", "source\na\n", "@:1: No target column."},
      {"target column missing", "a.csv", "source,weight\na,1\n", "@:1: No target column."},
      {"source column missing", "a.csv", "target,weight\na,1\n", "@:1: No source column."},
      {"row without a target field", "a.csv", "source,target\na,b\nc\n", "@:3: Missing target field."},
      {"empty source", "a.csv", "source,target\na,b\n,b\n", "@:3: Empty source field."},
      {"wrong weight", "a.csv", "source,target,weight\na,b,heavy\n", "@:2: Wrong weight \"heavy\"."},
      {"wrong directed value", "a.csv", "source,target,directed\na,b,maybe\n",
       "@:2: Wrong directed value \"maybe\"."},
      {"quote inside a field", "a.csv", "source,target\na\"b,c\n", "@:2: Malformed quoted field."},
      {"quoted field not closed", "a.csv", "source,target\n\"a,b\nc,d\n", "@:3: Quoted field not closed."},
      {"empty file", "a.csv", "", "@: No header row."},
      {"header only", "a.csv", "source,target\n", "@: No line after the header row."},
  });
}

namespace {
// Wraps key declarations and a graph element in a GraphML document with the GraphML namespace;
// pass an empty keys string when the graph uses no data keys.
std::string graphml(const std::string& keys, const std::string& graph) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" +
         keys + graph + "</graphml>\n";
}
// Declares keys for label, x, y, z, size and weight, which the reader maps, and for color, which
// it reports as ignored; z is declared float rather than double and is still read, as the first
// row's xyz part shows.
const char* kVertexKeys =
    "<key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
    "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
    "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
    "<key id=\"z\" for=\"node\" attr.name=\"z\" attr.type=\"float\"/>\n"
    "<key id=\"s\" for=\"node\" attr.name=\"size\" attr.type=\"double\"/>\n"
    "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n"
    "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n";
}  // namespace

// Vertices are numbered in document order. Ids become labels unless they are exactly 1..n or a
// label or name value exists. A boolean directed data key overrides edgedefault for a single line,
// but a directed XML attribute on the edge does not. An edge to an undeclared id adds that vertex
// instead of failing.
TEST(GraphmlReader, Files) {
  expectRows({
      {"labels, coordinates, sizes, weights; other attributes named", "g.graphml",
       graphml(
           kVertexKeys,
           "<graph edgedefault=\"undirected\">\n"
           "<node id=\"a\"><data key=\"l\">Alice</data><data key=\"x\">1.5</data><data key=\"y\">-2</data>"
           "<data key=\"z\">3</data><data key=\"s\">4</data><data key=\"c\">red</data></node>\n"
           "<node id=\"b\"><data key=\"l\">Bob</data></node>\n"
           "<edge source=\"a\" target=\"b\"><data key=\"w\">0.25</data></edge>\n"
           "<edge source=\"b\" target=\"a\"/>\n</graph>\n"),
       "labels Alice,Bob | lines 1-2:0.25 1-2:1 | xyz 1(1.5,-2,3) | size 1:4 | warning: Ignored attributes: "
       "vertex color"},
      {"ids kept as labels when there is no label", "g.graphml",
       graphml("",
               "<graph edgedefault=\"directed\">\n<node id=\"n7\"/><node id=\"n3\"/>\n"
               "<edge source=\"n7\" target=\"n3\"/><edge source=\"n3\" target=\"n3\"/>\n</graph>\n"),
       "labels n7,n3 | lines 1>2:1 2>2:1"},
      {"ids 1..n give no labels", "g.graphml",
       graphml("",
               "<graph edgedefault=\"undirected\">\n<node id=\"1\"/><node id=\"2\"/><node id=\"3\"/>\n"
               "<edge source=\"3\" target=\"1\"/>\n</graph>\n"),
       "labels ,, | lines 1-3:1"},
      {"name when there is no label", "g.graphml",
       graphml(
           "<key id=\"n\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n",
           "<graph edgedefault=\"undirected\">\n<node id=\"1\"><data key=\"n\">one</data></node>"
           "<node id=\"2\"><data key=\"n\">two</data></node>\n<edge source=\"1\" target=\"2\"/>\n</graph>\n"),
       "labels one,two | lines 1-2:1"},
      {"directed graph with undirected lines; a line without a boolean value has false", "g.graphml",
       graphml("<key id=\"d\" for=\"edge\" attr.name=\"directed\" attr.type=\"boolean\"/>\n",
               "<graph edgedefault=\"directed\">\n<node id=\"a\"/><node id=\"b\"/>\n"
               "<edge source=\"a\" target=\"b\"><data key=\"d\">false</data></edge>\n"
               "<edge source=\"b\" target=\"a\"><data key=\"d\">true</data></edge>\n"
               "<edge source=\"b\" target=\"a\"/>\n</graph>\n"),
       "labels a,b | lines 1-2:1 2>1:1 2-1:1"},
      {"malformed XML", "g.graphml", "<graphml><graph edgedefault=\"directed\"><node id=\"a\">\n</graph>\n",
       "@: Line 2: Opening and ending tag mismatch: node line 1 and graph"},
      {"the README's example", "g.graphml",
       graphml("<key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
               "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
               "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
               "<key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n",
               "<graph edgedefault=\"undirected\">\n"
               "<node id=\"n0\"><data key=\"label\">a</data><data key=\"x\">1</data><data "
               "key=\"y\">2</data></node>\n"
               "<node id=\"n1\"><data key=\"label\">b</data></node>\n"
               "<edge source=\"n0\" target=\"n1\"><data key=\"weight\">2.5</data></edge>\n</graph>\n"),
       "labels a,b | lines 1-2:2.5 | xyz 1(1,2,0)"},
      {"igraph reads no directed XML attribute of a line", "g.graphml",
       graphml("",
               "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>"
               "<edge source=\"a\" target=\"b\" directed=\"true\"/></graph>\n"),
       "labels a,b | lines 1-2:1"},
      {"not XML", "g.graphml", "hello\n", "@: Line 1: Document is empty"},
      {"no vertices", "g.graphml", graphml("", "<graph edgedefault=\"directed\"/>\n"),
       "@: The graph has no vertices."},
      {"an edge to an undeclared vertex adds it", "g.graphml",
       graphml("",
               "<graph edgedefault=\"directed\"><node id=\"a\"/><edge source=\"a\" target=\"q\"/></graph>\n"),
       "labels a,q | lines 1>2:1"},
  });
}

// GML ids need not be 1..n: vertices are numbered by the order of their node blocks, so id 5
// becomes vertex 1 and id 9 vertex 2. Unknown attributes such as shape go into the warning.
// Well-formed numeric character references in labels become UTF-8, while "&#0;" and "&#;" stay as
// written. Unlike GraphML, an edge naming an unknown id is an error.
TEST(GmlReader, Files) {
  expectRows({
      {"labels, ids not 1..n, coordinates, weights", "g.GML",
       "graph [\n  node [ id 5 label \"five\" x 1 y 2 shape \"box\" ]\n  node [ id 9 label \"nine\" ]\n"
       "  edge [ source 9 target 5 weight 3 ]\n  edge [ source 9 target 9 ]\n]\n",
       "labels five,nine | lines 1-2:3 2-2:1 | xyz 1(1,2,0) | warning: Ignored attributes: vertex shape"},
      {"ids kept as labels", "g.gml",
       "graph [ directed 1 node [ id 5 ] node [ id 9 ] edge [ source 9 target 5 ] ]\n",
       "labels 5,9 | lines 2>1:1"},
      {"ids 1..n give no labels", "g.gml",
       "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 ] edge [ source 1 target 2 ] ]\n",
       "labels , | lines 1-2:1 1-2:1"},
      {"truncated", "g.gml", "graph [\n  node [ id 1 ]\n  node [ id 2\n",
       "@: Parse error in GML file, line 4 (syntax error, unexpected end of file, expecting keyword or ])"},
      {"no vertices", "g.gml", "graph [ ]\n", "@: The graph has no vertices."},
      {"character references in labels", "g.gml",
       "graph [ node [ id 1 label \"z&#233;ta &#x4E2D; &amp; &#0; &#;\" ] edge [ source 1 target 1 ] ]\n",
       "labels z\xC3\xA9ta \xE4\xB8\xAD & &#0; &#; | lines 1-1:1"},
      {"the README's example", "g.gml",
       "graph [\n  directed 0\n  node [ id 1 label \"a\" x 1 y 2 ]\n  node [ id 2 label \"b\" ]\n"
       "  edge [ source 1 target 2 weight 2.5 ]\n]\n",
       "labels a,b | lines 1-2:2.5 | xyz 1(1,2,0)"},
      {"an edge to an unknown id", "g.gml", "graph [ node [ id 1 ] edge [ source 1 target 7 ] ]\n",
       "@: Unknown target node id found in an edge in GML file, line 1."},
  });
}

namespace {
// Mixed lines, a loop, parallel lines, labels that need quoting or look
// like a character reference, coordinates and sizes.
std::unique_ptr<Network> sampleNetwork() {
  // The label pool is sized one past the vertex count, matching the 1-based numbers passed to
  // assign; the test below uses the same pattern with Network(3) and StringPool(4).
  auto network = std::make_unique<Network>(4);
  network->labels = std::make_unique<StringPool>(5);
  const char* labels[] = {"a", "b,c", "d \xC3\xA9", "q\"&#65;"};
  for (int v = 1; v <= 4; ++v) {
    network->labels->assign(v, labels[v - 1]);
    // Vertex v sits at (0.5v, -v, 2) with size v. Every vertex therefore appears in the xyz part,
    // and vertex 1, with size 1, is left out of the size part; vertex 2, for example, gives
    // "2(1,-2,2)" and "2:2".
    network->x->element(v) = 0.5f * float(v);
    network->y->element(v) = -1.0f * float(v);
    network->z->element(v) = 2.0f;
    network->vertexSize->element(v) = float(v);
  }
  // Two edges and an arc plus a loop of weight 1e-7; the second 1-2 edge is parallel to the first,
  // and the last arc leads back into vertex 1.
  network->addLine(1, 2, LINE_EDGE, 0, 2.5);
  network->addLine(2, 3, LINE_ARC, 0, 1);
  network->addLine(4, 4, LINE_EDGE, 0, 1e-7);
  network->addLine(1, 2, LINE_EDGE, 0, 0.5);
  network->addLine(3, 1, LINE_ARC, 0, 3);
  return network;
}
}  // namespace

TEST(GraphFileWriters, ReadBackAsWritten) {
  TempDir dir;
  const auto network = sampleNetwork();
  const std::string all = describe(*network);
  // CSV and TSV keep no coordinates or sizes, and the size part follows the xyz part, so cutting
  // at " | xyz" drops both from the expected text.
  const std::string withoutPlaces = all.substr(0, all.find(" | xyz"));
  struct WriteRow {
    const char* file;
    std::string expected;
  } rows[] = {{"n.graphml", all}, {"n.gml", all}, {"n.csv", withoutPlaces}, {"n.tsv", withoutPlaces}};
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.file);
    // The same path goes to the writer and to readStructure, so the extension selects both the
    // output and the input format.
    ObjectFileWriter::write(toWide(dir.path(row.file)), *network);
    auto back = readStructure(toWide(dir.path(row.file)));
    // ASSERT ends the row before the static_cast below if the object read back is not a Network.
    ASSERT_NE(dynamic_cast<Network*>(back.get()), nullptr);
    EXPECT_EQ(describe(static_cast<Network&>(*back)), row.expected);
  }
  // Labels holding a comma or a quote are quoted with doubled inner quotes, while the label with a
  // blank is not. The text that looks like a character reference is written unchanged. A directed
  // column is added because arcs and edges are mixed.
  EXPECT_EQ(readWholeFile(dir.path("n.csv")),
            "source,target,weight,directed\na,\"b,c\",2.5,false\n\"b,c\",d \xC3\xA9,1,true\n"
            "\"q\"\"&#65;\",\"q\"\"&#65;\",1e-07,false\n"
            "a,\"b,c\",0.5,false\nd \xC3\xA9,a,3,true\n");
}

TEST(GraphFileWriters, VerticesByNumberWhenLabelsDoNotNameThem) {
  TempDir dir;
  Network network(3);
  network.labels = std::make_unique<StringPool>(4);
  network.labels->assign(1, "same");
  network.labels->assign(2, "same");
  network.addLine(3, 1, LINE_EDGE, 0, 1);
  ObjectFileWriter::write(toWide(dir.path("n.csv")), network);
  EXPECT_EQ(readWholeFile(dir.path("n.csv")), "source,target,weight\n3,1,1\n");
  ObjectFileWriter::write(toWide(dir.path("n.graphml")), network);
  auto back = readStructure(toWide(dir.path("n.graphml")));
  EXPECT_EQ(describe(static_cast<Network&>(*back)), "labels same,same,3 | lines 1-3:1");
}

// Each format must fail the same way for a missing folder: "Cannot write", the full path and the
// system's message.
TEST(GraphFileWriters, UnwritableFile) {
  TempDir dir;
  const auto network = sampleNetwork();
  for (const char* name : {"none/n.graphml", "none/n.gml", "none/n.csv"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(thrownText([&] { ObjectFileWriter::write(toWide(dir.path(name)), *network); }),
              "Cannot write " + dir.path(name) + ": No such file or directory");
  }
}
