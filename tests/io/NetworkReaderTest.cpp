/*
 * Tests the text network reader through networkFromText and readStructure. Each case compares
 * describe() output, or the thrown message, with exact expected text. Accepted cases cover header
 * spelling, relation numbers, weights, labels and coordinates, two-mode headers, line endings and
 * extreme numbers. Rejected cases fix the whole message, including the line number and the
 * trailing 'Value:' or 'Line no:' tag. Files written by igraph and networkx must give the listed
 * networks.
 */
#include <gtest/gtest.h>

#include <string>

#include "StructureText.h"
#include "TestSupport.h"
#include "io/StructureReader.h"

// In the expected text, E and A mark edges and arcs, r is the relation and w the weight. A prefix
// such as "3:" sets the relation for that line and the lines after it, so "1 3" after "3: 2 3" is
// also r3. Number text is read as atof reads it: "1.2.3" gives 1.2 and "e" gives 0. The header
// "*Vertices 10 4" reports 4 and 6 vertices in the two modes.
TEST(NetworkReader, AcceptedFiles) {
  const struct {
    const char* name;
    std::string text;
    std::string network;
  } cases[] = {
      {"empty file", "", "n=0 no labels | |"},
      {"lower-case headers", "*vertices 2\n*edges\n1 2\n*arcs\n2 1\n", "n=2 | | E1-2 r0 w1 A2-1 r0 w1"},
      {"relations from header and prefix",
       "*Vertices 3\n*Edges :2 \"friends\"\n1 2\n3: 2 3\n1 3\n*Arcs\n1 2\n",
       "n=3 | | E1-2 r2 w1 E2-3 r3 w1 E1-3 r3 w1 A1-2 r0 w1"},
      {"weights and bracketed words", "*Vertices 2\n*Arcs\n1 2\n1 2 0.5 [x y]\n 2 1 1e-3\t\n",
       "n=2 | | A1-2 r0 w1 A1-2 r0 w0.5 A2-1 r0 w0.001"},
      {"blank line ends a section", "*Vertices 3\n*Edges\n1 2\n\n2 3\nanything\n*Arcs\n3 1\n",
       "n=3 | | E1-2 r0 w1 A3-1 r0 w1"},
      {"label and two numbers", "*Vertices 4\n4 \"A b\" 1 2\n", "n=4 | 4\"A b\" |"},
      {"coordinates without label", "*Vertices 4\n4 1 2 3\n", "n=4 | 4(1,2,3) |"},
      {"label, coordinates, shape and extras", "*Vertices 2\n1 \"a\" 0.25 -2.5 +4 [ic Red] box x_fact 2\n",
       "n=2 | 1\"a\"(0.25,-2.5,4) |"},
      {"number text read as atof reads it", "*Vertices 1\n1 1.2.3 e -1e1\n", "n=1 | 1(1.2,0,-10) |"},
      {"two-mode header", "*Vertices 10 4\n", "n=10 two-mode 4/6 | |"},
      {"carriage returns and no final line feed", "*Vertices 2\r\n1 \"x\"\r\n*Edges\r\n1 2 3\r\n2 1",
       "n=2 | 1\"x\" | E1-2 r0 w3 E2-1 r0 w1"},
      {"lines outside sections ignored", "text\n1 2\n*Vertices 2\n\n1 \"ignored\"\n", "n=2 | |"},
      {"loops and repeated lines", "*Vertices 1\n*Edges\n1 1\n1 1\n", "n=1 | | E1-1 r0 w1 E1-1 r0 w1"},
      {"byte-order mark", "\xEF\xBB\xBF*Vertices 2\r\n*Edges\r\n1 2\r\n", "n=2 | | E1-2 r0 w1"},
      {"largest numbers", "*Vertices 1\n1 3e38 -3e38 1e-50\n*Arcs\n1 1 1e308\n",
       "n=1 | 1(3e+38,-3e+38,0) | A1-1 r0 w1e+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(*networkFromText(c.text)), c.network);
  }
}

TEST(NetworkReader, RejectedFiles) {
  // Errors found in a header end with 'Value:' and errors in a data line with 'Line no:'; the
  // texts are compared character for character, so their wording must stay as it is.
  const std::string invalid = "Invalid line number - should be 0.\nParsing error in line No. ";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"*VERTICES 3\n", invalid + "1'Value:'."},
      {"*Vertices 3\n*Matrix\n", invalid + "2'Value:'."},
      {"*Vertices 3\n*Arcslist\n", invalid + "2'Value:'."},
      {"*Vertices 3\n*Edgeslist\n", invalid + "2'Value:'."},
      {"*Vertices 3\n*Events\n", invalid + "2'Value:'."},
      {"*Vertices 3 4 5\n", invalid + "1'Value:'."},
      {"*Edges extra\n", invalid + "1'Value:'."},
      {"*Vertices 9\n1\n2\n3\n4\n5\nx 6\n", "Wrong vertex format.\nParsing error in line No. 7'Line no:'."},
      {"*Vertices 3\n-1 \"a\"\n", "Wrong vertex format.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n*Edges\n1\n", "Wrong edge format.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Edges\n1 2 x\n", "Wrong edge format.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Arcs\n1 2 3 4\n", "Wrong arc format.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Arcs\n1 -2\n", "Wrong arc format.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n4 1 2 3\n", "Vertex number out of range.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n0 1 2 3\n", "Vertex number out of range.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n1\n4 \"d\"\n", "Vertex number out of range.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 2\n0 \"zero\"\n", "Vertex number out of range.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n99999999999 \"d\"\n",
       "Vertex number out of range.\nParsing error in line No. 2'Line no:'."},
      // Files the data model cannot hold.
      {"*Vertices 3\n*Vertices 4\n", "Second vertices header.\nParsing error in line No. 2'Value:'."},
      {"*Edges\n1 2\n", "Line before the vertices header.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n*Edges\n1 4\n", "Line endpoint out of range.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Arcs\n0 1\n", "Line endpoint out of range.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Arcs\n1 4294967297\n",
       "Line endpoint out of range.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 2147483647\n", "Count out of range.\nParsing error in line No. 1'Value:'."},
      // Relation numbers beyond int would merge different relations.
      {"*Vertices 3\n*Edges :99999999999 \"r\"\n",
       "Count out of range.\nParsing error in line No. 2'Value:'."},
      {"*Vertices 3\n*Arcs :2147483647 \"r\"\n", "Count out of range.\nParsing error in line No. 2'Value:'."},
      {"*Vertices 3\n*Arcs\n1 2\n4294967297: 1 2\n",
       "Count out of range.\nParsing error in line No. 4'Value:'."},
      {"*Vertices 3 4\n", "Two-mode count out of range.\nParsing error in line No. 1'Value:'."},
      // Numbers that would be infinite: what is read must save and read back.
      {"*Vertices 3\n*Edges\n1 2 1e400\n", "Number out of range.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n*Arcs\n1 2\n1 2 -1e309\n",
       "Number out of range.\nParsing error in line No. 4'Line no:'."},
      {"*Vertices 3\n2 \"b\" 0 1e39 0\n", "Number out of range.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n2 0 0 -1e400\n", "Number out of range.\nParsing error in line No. 2'Line no:'."},
      {"*Vertices 3\n1\n2 \"" + std::string(1 << 20, 'x') + "\"\n",
       "StringPoll::store: Strings longer then 1MB are not allowed - recompile solution with higher "
       "elementary block size.\nParsing error in line No. 3'Line no:'."},
      {"*Vertices 3\n1 \"" + std::string(3 << 20, 'x'),
       "Line too long: more than 2 MB without a line feed.\nParsing error in line No. 2'Line no:'."},
  };
  // thrownText returns the message of the exception the reader throws, and a case fails when that
  // text differs in any character.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(thrownText([&] { networkFromText(c.text); }), c.error);
  }
}

// networkx writes an unquoted label unless it has a blank. Such a label is read as trailing text,
// unless it is a number, in which case it becomes the first of the three coordinates.
TEST(NetworkReader, FilesOfPeerWriters) {
  const struct {
    const char* file;
    std::string network;
  } cases[] = {
      {"igraph_undirected.net",
       "n=4 | 1\"alpha\"(0.5,1.5,0) 2\"beta gamma\"(1,0,0.001) 3\"c\"(-2.25,4,2) 4\"d\"(3,-1,1e+06) | "
       "E1-2 r0 w1 E2-3 r0 w2.5 E3-4 r0 w0.125 E1-4 r0 w3 E1-3 r0 w1"},
      {"igraph_directed.net", "n=3 | | A1-2 r0 w1 A2-3 r0 w1 A3-1 r0 w1 A2-2 r0 w1"},
      // networkx writes a label (quoted only when it has a blank), two coordinates and a shape:
      // an unquoted label is trailing text, unless it is a number and makes the three coordinates.
      {"networkx_undirected.net", "n=3 | 2\"beta gamma\" | E1-2 r0 w2 E1-3 r0 w0.5 E2-3 r0 w1"},
      {"networkx_directed.net", "n=4 | 1(1,0,0) 2(2,0,0) 3(3,0,0) 4(4,0,0) | A1-2 r0 w1 A2-3 r0 w4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The file path is built from the ZARNEX_TEST_DATA folder and the case's file name.
    auto object = readStructure(toWide(std::string(ZARNEX_TEST_DATA) + "/" + c.file));
    EXPECT_EQ(describe(dynamic_cast<Network&>(*object)), c.network);
  }
}
