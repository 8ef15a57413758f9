/*
 * Drives elementsFromText with file text and an extension and checks the result in table form.
 * Accepted files must give the described element kind, count and values. Rejected files must throw
 * an exact message naming the problem and the line number, followed by the field the error refers
 * to. Text with no elements header gives a null result instead of an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "StructureText.h"
#include "TestSupport.h"

// Each case gives the extension that selects the element kind, the file text, and the expected
// description of the result.
TEST(ElementReader, AcceptedFiles) {
  const struct {
    const wchar_t* extension;
    std::string text;
    std::string elements;
  } cases[] = {
      {L".CLU", "*Elements 3\n1\n 2 \n3\n", "PARTITION 3: 1 2 3"},
      {L".PER", "*elements 2\n2\n1\n", "PERMUTATION 2: 2 1"},
      {L".CLS", "*Elements 2\n7\n", "CLUSTER 2: 7 0"},
      {L".HIE", "*Elements 5\n4\n4\n5\n5\n0\n", "NODE_HIERARCHY 5: 4 4 5 5 0"},
      {L".HIE", "*Elements 3 nodes\n3\n3\n0\n", "NODE_HIERARCHY 3: 3 3 0"},
      {L".HIE", "*Elements 4 links\n3\n3\n0\n", "LINK_HIERARCHY 3: 3 3 0"},
      {L".VEC", "*Elements 3 bool\n1\n0\n1\n", "VECTORBOOL 3: 1 0 1"},
      {L".VEC", "*Elements 3\n1\n0\n1\n", "VECTORINT 3: 1 0 1"},
      {L".VEC", "*Elements 2 int\n12\n", "VECTORINT 2: 12 0"},
      {L".VEC", "*Elements 2 float\n2.5\n 3 \n", "VECTORFLOAT 2: 2.50000000 3.00000000"},
      {L".VEC", "*Elements 1 double\n0.125\n", "VECTORDOUBLE 1: 0.1250000000000000"},
      {L".VEC", "*Elements 2 string\n  a b  \n-1\n", "VECTORSTRING 2:   a b   -1"},
      {L".VEC", "*Elements 2bool  \r\n1\r\n0\r\n", "VECTORBOOL 2: 1 0"},
      {L".CLU", "before\n*Elements 3\n1\n\n2\n", "PARTITION 3: 1 0 0"},
      // A UTF-8 byte-order mark before the header.
      {L".CLU", "\xEF\xBB\xBF*Elements 2\n1\n2\n", "PARTITION 2: 1 2"},
      {L".VEC", "*Elements 1 int\n2147483646\n", "VECTORINT 1: 2147483646"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The extension decides the kind, and the header's type word, where allowed, refines it, as in
    // the HIE nodes and links cases.
    auto vector = elementsFromText(c.text, c.extension);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(describe(*vector), c.elements);
  }
  // Values without a header give no vector, and no exception either.
  EXPECT_EQ(elementsFromText("1\n2\n", L".CLU"), nullptr);
  // Empty text also gives no vector.
  EXPECT_EQ(elementsFromText("", L".VEC"), nullptr);
}

TEST(ElementReader, RejectedFiles) {
  // Messages end with the line number and a field tag: 'Value:' for header and range problems,
  // 'Line no:' for a bad value line.
  const std::string invalid = "Invalid line number - should be 0.\nParsing error in line No. ";
  const std::string wrong = "Wrong element format.\nParsing error in line No. ";
  const struct {
    const wchar_t* extension;
    std::string text;
    std::string error;
  } cases[] = {
      {L".CLU", "*Elements 3 int\n", invalid + "1'Value:'."},
      {L".CLU", "*ELEMENTS 3\n", invalid + "1'Value:'."},
      {L".CLU", "*Elements\n", invalid + "1'Value:'."},
      {L".HTR", "*Elements 3\n", invalid + "1'Value:'."},
      {L".VEC", "*Elements 3 links\n", invalid + "1'Value:'."},
      {L".HIE", "*Elements 3 int\n", invalid + "1'Value:'."},
      {L".VEC", "*Elements 3 integer\n", invalid + "1'Value:'."},
      {L".CLU", "*Elements 5\n1\n-2\n", wrong + "3'Line no:'."},
      {L".VEC", "*Elements 2\n1.5\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 float\n-1.5\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 double\n1e5\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 double\n.5\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 bool\n 1\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 bool\n2\n", wrong + "2'Line no:'."},
      {L".VEC", "*Elements 2 string\na\rb\n", wrong + "2'Line no:'."},
      // Files the data model cannot hold.
      {L".CLU", "*Elements 2\n1\n2\n3\n",
       "More value lines than elements.\nParsing error in line No. 4'Line no:'."},
      {L".HIE", "*Elements 4\n3\n3\n0\n0\n",
       "More value lines than elements.\nParsing error in line No. 5'Line no:'."},
      {L".HIE", "*Elements 0\n1\n",
       "More value lines than elements.\nParsing error in line No. 2'Line no:'."},
      {L".CLU", "*Elements 1\n1\n\n*Elements 1\n",
       "Second elements header.\nParsing error in line No. 4'Value:'."},
      {L".CLU", "*Elements 99999999999\n", "Count out of range.\nParsing error in line No. 1'Value:'."},
      // Values beyond their type: no wrapped integers, no infinite numbers.
      {L".CLU", "*Elements 2\n1\n99999999999999\n",
       "Count out of range.\nParsing error in line No. 3'Value:'."},
      {L".VEC", "*Elements 1\n2147483648\n", "Count out of range.\nParsing error in line No. 2'Value:'."},
      {L".HIE", "*Elements 3 links\n4294967299\n",
       "Count out of range.\nParsing error in line No. 2'Value:'."},
      {L".VEC", "*Elements 1 float\n" + std::string(40, '9') + "\n",
       "Number out of range.\nParsing error in line No. 2'Line no:'."},
      {L".VEC", "*Elements 1 double\n" + std::string(400, '9') + ".5\n",
       "Number out of range.\nParsing error in line No. 2'Line no:'."},
      // A byte-order mark is skipped only at the start of the file.
      {L".CLU",
       "*Elements 1\n\xEF\xBB\xBF"
       "1\n",
       wrong + "2'Line no:'."},
      // A line without a line feed cannot take all memory.
      {L".VEC", "*Elements 1 string\nabc\n" + std::string(3 << 20, 'x'),
       "Line too long: more than 2 MB without a line feed.\nParsing error in line No. 3'Line no:'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole message, including the line number and field tag, must match exactly.
    EXPECT_EQ(thrownText([&] { elementsFromText(c.text, c.extension); }), c.error);
  }
}
