/*
 * Parses a network file one line at a time. A *Vertices header sizes the network and the label
 * pool. Vertex lines then fill in coordinates and labels, and *Edges or *Arcs lines are appended
 * with the relation in force. An empty line or any header closes the current section, and lines
 * outside a section are skipped. take must follow complete parsing: it links the appended lines
 * and hands the labels to the network. Every rejection goes through fail, which throws with the
 * current line number.
 */
#include "io/NetworkReader.h"

#include <climits>
#include <cmath>

#include "io/MemoryBudget.h"
#include "io/NumberText.h"
#include "io/ParseError.h"

namespace {
enum Section { NONE = 0, VERTICES = 1, EDGES = 2, ARCS = 3 };

// What one declared vertex costs: its table entry, x, y, z, size, label slot,
// and the two node numbers per vertex that linking the lines in needs for a while.
constexpr uint64_t kBytesPerVertex =
    sizeof(Graph::VertexEntry) + 4 * sizeof(float) + sizeof(int) + 2 * sizeof(uint32_t);
}

std::unique_ptr<Network> NetworkReader::read() {
  readAll();
  return take();
}

std::unique_ptr<Network> NetworkReader::take() {
  // Lines are only appended while parsing and are linked once here, before the labels move in and
  // changed() is signalled.
  network_->linkAppendedLines();
  network_->labels = std::move(labels_);
  network_->changed();
  return std::move(network_);
}

void NetworkReader::readLine(const char* begin, const char* end) {
  if (begin == end) {
    // Lines after an empty line are ignored until the next header opens a section.
    section_ = NONE;
  } else if (*begin == '*') {
    section_ = NONE;
    readHeader(begin, end);
  } else if (section_ == VERTICES) {
    readVertex(begin, end);
  } else if (section_ != NONE) {
    readLineRecord(begin, end);
  }
}

void NetworkReader::readHeader(const char* begin, const char* end) {
  const LineGroup* g = match_.group;
  if (scanLine(LineForm::VERTICES_HEADER, begin, end, match_)) {
    // The vertices table exists only after a first header, so a repeated header is caught here.
    if (network_->vertices) fail("Second vertices header.", "Value:");
    const int n = digitsToInt(g[1].text());
    // digitsToInt saturates, so INT_MAX marks overflow: "*Vertices 3000000000" fails here, and so
    // does exactly 2147483647.
    if (n == INT_MAX) fail("Count out of range.", "Value:");
    const int firstMode = g[3].matched() ? digitsToInt(g[3].text()) : 0;
    // A saturated first-mode count fails here as well, because n is already known to be below
    // INT_MAX.
    if (firstMode > n) fail("Two-mode count out of range.", "Value:");
    // The count is checked against memory before setVertexCount allocates anything for it.
    checkCountFitsMemory(n, kBytesPerVertex, lineNumber_);
    network_->setVertexCount(n);
    // One slot more than the count, since vertex numbers run from 1 to n.
    labels_ = std::make_unique<StringPool>(n + 1);
    vertexCount_ = n;
    if (g[3].matched()) {
      network_->twoMode = true;
      network_->firstModeCount = firstMode;
      network_->secondModeCount = n - firstMode;
    }
    section_ = VERTICES;
  } else if (scanLine(LineForm::EDGES_HEADER, begin, end, match_)) {
    // The header's relation, or 0, stays in force for the following lines until a line prefix or
    // another header changes it.
    relation_ = g[1].matched() ? relationNumber(g[2].text()) : 0;
    section_ = EDGES;
  } else if (scanLine(LineForm::ARCS_HEADER, begin, end, match_)) {
    relation_ = g[1].matched() ? relationNumber(g[2].text()) : 0;
    section_ = ARCS;
  } else {
    fail("Invalid line number - should be 0.", "Value:");
  }
}

void NetworkReader::readVertex(const char* begin, const char* end) {
  if (!scanLine(LineForm::VERTEX, begin, end, match_)) fail("Wrong vertex format.", "Line no:");
  const LineGroup* g = match_.group;
  const int v = digitsToInt(g[1].text());
  // A saturated number (INT_MAX) also fails, because it exceeds vertexCount_.
  if (v < 1 || v > vertexCount_) fail("Vertex number out of range.", "Line no:");
  // Coordinates are written only when group 6 matched; otherwise the vertex's x, y and z are left
  // untouched.
  if (g[6].matched()) {
    network_->x->element(v) = coordinate(g[6].text());
    network_->y->element(v) = coordinate(g[7].text());
    network_->z->element(v) = coordinate(g[8].text());
  }
  try {
    if (g[3].matched())
      labels_->assign(v, g[4].begin, g[4].end);
    else
      labels_->assign(v, begin, begin);
  } catch (const StringPoolException& e) {
    fail(e.what(), "Line no:");  // a label longer than the pool takes, with its line
  }
}

void NetworkReader::readLineRecord(const char* begin, const char* end) {
  if (!scanLine(LineForm::LINE, begin, end, match_))
    fail(section_ == EDGES ? "Wrong edge format." : "Wrong arc format.", "Line no:");
  const LineGroup* g = match_.group;
  // A line's own relation prefix replaces relation_, so it also applies to the later lines of the
  // section that have no prefix.
  if (g[2].matched()) relation_ = relationNumber(g[2].text());
  // Tested after the format, so a malformed line reports its format error first.
  if (!network_->vertices) fail("Line before the vertices header.", "Line no:");
  const int from = digitsToInt(g[3].text());
  const int to = digitsToInt(g[4].text());
  if (from < 1 || from > vertexCount_ || to < 1 || to > vertexCount_)
    fail("Line endpoint out of range.", "Line no:");
  // A missing weight counts as 1.0; overflowing text comes back as infinity and is rejected on the
  // next line.
  const double weight = g[5].matched() ? textToDouble(g[6].text()) : 1.0;
  if (!std::isfinite(weight)) fail("Number out of range.", "Line no:");
  network_->appendLine(from, to, section_ == EDGES ? LINE_EDGE : LINE_ARC, relation_, weight);
}

int NetworkReader::relationNumber(std::string_view digits) const {
  const int relation = digitsToInt(digits);
  if (relation == INT_MAX) fail("Count out of range.", "Value:");
  return relation;
}

float NetworkReader::coordinate(std::string_view text) const {
  const auto value = static_cast<float>(textToDouble(text));
  // This rejects the infinity that overflowing text such as "1e400" produces.
  if (!std::isfinite(value)) fail("Number out of range.", "Line no:");
  return value;
}

void NetworkReader::fail(const char* message, const char* detail) const {
  // The call always throws, so callers go straight on after a failed test without an else.
  throwParseError(message, lineNumber_, detail);
}
