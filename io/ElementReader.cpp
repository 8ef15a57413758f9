/*
 * Reads an element file line by line. readLine sends lines starting with '*' to readHeader and,
 * inside an element section, other lines to readValue; an empty line ends the section. readHeader
 * takes the first kKinds row that matches the file's extension and the header's type word, checks
 * the count against memory, and creates the result. readValue checks each value's form and range
 * and stores it at the next index, starting at 1. A second matching header fails.
 */
#include "io/ElementReader.h"

#include <climits>
#include <cmath>
#include <functional>

#include "io/MemoryBudget.h"
#include "io/NumberText.h"
#include "io/ParseError.h"
#include "model/Hierarchy.h"
#include "model/TypedVectors.h"

namespace {
struct ElementKind {
  const wchar_t* extension;
  const char* typeWord;
  std::function<npVectorBase*(int)> create;
  LineForm valueForm;
  uint64_t bytesPerElement;  // hierarchies hold about one node per element
  ValueRange range;
};

// Hierarchies of n elements have (n + 1) / 2 leaves.
int leavesOf(int n) { return static_cast<int>((static_cast<int64_t>(n) + 1) / 2); }

// In the order the rows are tried.
const ElementKind kKinds[] = {
    {L".CLU", "", [](int n) { return new Partition(n); }, LineForm::INT_VALUE, sizeof(int), ValueRange::INT},
    {L".PER", "", [](int n) { return new Permutation(n); }, LineForm::INT_VALUE, sizeof(int),
     ValueRange::INT},
    {L".CLS", "", [](int n) { return new Cluster(n); }, LineForm::INT_VALUE, sizeof(int), ValueRange::INT},
    {L".HIE", "nodes", [](int n) { return new NodeHierarchy(leavesOf(n)); }, LineForm::INT_VALUE, sizeof(int),
     ValueRange::INT},
    {L".HIE", "", [](int n) { return new NodeHierarchy(leavesOf(n)); }, LineForm::INT_VALUE, sizeof(int),
     ValueRange::INT},
    {L".HIE", "links", [](int n) { return new LinkHierarchy(leavesOf(n)); }, LineForm::INT_VALUE, sizeof(int),
     ValueRange::INT},
    {L".VEC", "int", [](int n) { return new VectorInt(n); }, LineForm::INT_VALUE, sizeof(int),
     ValueRange::INT},
    {L".VEC", "", [](int n) { return new VectorInt(n); }, LineForm::INT_VALUE, sizeof(int), ValueRange::INT},
    {L".VEC", "float", [](int n) { return new VectorFloat(n); }, LineForm::DECIMAL_VALUE, sizeof(float),
     ValueRange::FLOAT},
    {L".VEC", "double", [](int n) { return new VectorDouble(n); }, LineForm::DECIMAL_VALUE, sizeof(double),
     ValueRange::DOUBLE},
    {L".VEC", "string", [](int n) { return new VectorString(n); }, LineForm::STRING_VALUE,
     sizeof(std::wstring), ValueRange::ANY},
    {L".VEC", "bool", [](int n) { return new VectorBool(n); }, LineForm::BOOL_VALUE, sizeof(bool),
     ValueRange::ANY},
};
}  // namespace

std::unique_ptr<npVectorBase> ElementReader::read() {
  readAll();
  return take();
}

void ElementReader::readLine(const char* begin, const char* end) {
  // After an empty line, value lines are skipped rather than refused until another header starts a
  // section.
  if (begin == end)
    inElements_ = false;
  else if (*begin == '*')
    readHeader(begin, end);
  else if (inElements_)
    readValue(begin, end);
}

void ElementReader::readHeader(const char* begin, const char* end) {
  const char* const invalid = "Invalid line number - should be 0.";
  if (!scanLine(LineForm::ELEMENTS_HEADER, begin, end, match_)) fail(invalid, "Value:");
  // A header without a type word gives empty text, which matches the rows whose typeWord is "".
  const std::string_view word = match_.group[2].text();
  for (const ElementKind& kind : kKinds) {
    if (extension_ != kind.extension || word != kind.typeWord) continue;
    if (result_) fail("Second elements header.", "Value:");
    const int n = digitsToInt(match_.group[1].text());
    // INT_MAX stands for a count that cannot be held, so a count of exactly INT_MAX is refused
    // too.
    if (n == INT_MAX) fail("Count out of range.", "Value:");
    checkCountFitsMemory(n, kind.bytesPerElement, lineNumber_);
    result_.reset(kind.create(n));
    valueForm_ = kind.valueForm;
    valueRange_ = kind.range;
    inElements_ = true;
    return;
  }
  // Any '*' line that matches no row, such as a type word unknown for the extension, fails here.
  fail(invalid, "Value:");
}

void ElementReader::readValue(const char* begin, const char* end) {
  if (!scanLine(valueForm_, begin, end, match_)) fail("Wrong element format.", "Line no:");
  // elementIndex_ starts at 1: with 3 elements, the fourth value line has index 4, which is more
  // than 3, and fails.
  if (elementIndex_ > result_->size()) fail("More value lines than elements.", "Line no:");
  checkRange(match_.group[1].text());
  // A copy is taken because setElementFromText needs null-terminated text.
  value_.assign(match_.group[1].begin, match_.group[1].end);
  result_->setElementFromText(elementIndex_++, value_.c_str());
}

void ElementReader::checkRange(std::string_view value) const {
  switch (valueRange_) {
    case ValueRange::INT:
      if (digitsToInt(value) == INT_MAX) fail("Count out of range.", "Value:");
      break;
    case ValueRange::FLOAT:
      // A value such as 1e39 fits a double but becomes infinite as a float, so FLOAT checks after
      // the narrowing.
      if (!std::isfinite(static_cast<float>(textToDouble(value)))) fail("Number out of range.", "Line no:");
      break;
    case ValueRange::DOUBLE:
      if (!std::isfinite(textToDouble(value))) fail("Number out of range.", "Line no:");
      break;
    case ValueRange::ANY:
      break;
  }
}

void ElementReader::fail(const char* message, const char* detail) const {
  throwParseError(message, lineNumber_, detail);
}
