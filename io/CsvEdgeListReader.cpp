/*
 * Reads a delimited edge list through the libcsv push parser. readLine feeds each line, and then a
 * line feed, to csv_parse. libcsv calls onField and onRowEnd, which forward to field and rowEnd on
 * this reader through the user pointer. The first row becomes header names, which readHeader turns
 * into column indices; each later row keeps its chosen fields as text, and at row end they become
 * one line of the network, with vertices looked up by label. take() must come after the last line:
 * it flushes the parser and finishes the network.
 */
#include "io/CsvEdgeListReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "io/FileError.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int isBlank(unsigned char c) { return c == ' '; }

bool sameName(const std::string& name, const char* wanted) {
  // wanted must be lower-case; only name is lowered, so "Source" and "SOURCE" both match "source".
  return name.size() == std::strlen(wanted) &&
         std::equal(name.begin(), name.end(), wanted, [](char a, char b) { return std::tolower(a) == b; });
}

int columnNamed(const std::vector<std::string>& names, const char* wanted) {
  for (size_t i = 0; i < names.size(); ++i)
    if (sameName(names[i], wanted)) return static_cast<int>(i);
  return -1;
}
}  // namespace

CsvEdgeListReader::CsvEdgeListReader(std::FILE* file, std::string fileName, char delimiter, bool directed)
    : SlicedLineParser(file), fileName_(std::move(fileName)), directed_(directed) {
  // STRICT rejects malformed quoting, STRICT_FINI makes csv_fini fail on an open quote, and
  // APPEND_NULL ends each field's text with a null.
  csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  // A tab is a delimiter in a tab-separated file, not blank space to trim.
  if (delimiter == '\t') csv_set_space_func(&parser_, &isBlank);
}

CsvEdgeListReader::~CsvEdgeListReader() { csv_free(&parser_); }

void CsvEdgeListReader::readLine(const char* begin, const char* end) {
  if (lineNumber_ == 1 && std::string_view(begin, size_t(end - begin)).substr(0, 3) == kByteOrderMark)
    begin += 3;
  parse(begin, end);
  static const char lineFeed = '\n';
  // The line end is fed back so that libcsv ends the row, or keeps it as text inside a quoted
  // field that spans lines.
  parse(&lineFeed, &lineFeed + 1);
}

void CsvEdgeListReader::parse(const char* begin, const char* end) {
  const size_t length = size_t(end - begin);
  // csv_parse returns how many bytes it took, and fewer than given means an error.
  if (csv_parse(&parser_, begin, length, &onField, &onRowEnd, this) == length) return;
  const int error = csv_error(&parser_);
  throwFileError(fileName_, lineNumber_,
                 error == CSV_EPARSE ? "Malformed quoted field." : csv_strerror(error));
}

void CsvEdgeListReader::onField(void* text, size_t length, void* reader) {
  static_cast<CsvEdgeListReader*>(reader)->field(static_cast<const char*>(text), length);
}

void CsvEdgeListReader::onRowEnd(int, void* reader) { static_cast<CsvEdgeListReader*>(reader)->rowEnd(); }

void CsvEdgeListReader::field(const char* text, size_t length) {
  // Errors of a row name the line where its first field came, even when quoted fields run over
  // later lines.
  if (column_ == 0) rowLine_ = lineNumber_;
  if (header_) {
    headerNames_.emplace_back(text, length);
  } else {
    if (length > 0) anyText_ = true;
    if (column_ == source_) sourceText_.assign(text, length);
    if (column_ == target_) targetText_.assign(text, length);
    if (column_ == weight_) weightText_.assign(text, length);
    if (column_ == directedColumn_) directedText_.assign(text, length);
  }
  ++column_;
}

void CsvEdgeListReader::readHeader() {
  header_ = false;
  source_ = columnNamed(headerNames_, "source");
  target_ = columnNamed(headerNames_, "target");
  // With neither name present the first two columns are used: "a,b,w" gives source 0 and target 1.
  // A one-column header leaves target at -1 and fails.
  if (source_ < 0 && target_ < 0) {
    source_ = 0;
    target_ = headerNames_.size() > 1 ? 1 : -1;
  }
  if (source_ < 0) fail("No source column.");
  if (target_ < 0) fail("No target column.");
  auto optional = [this](const char* name) {
    const int column = columnNamed(headerNames_, name);
    // A header "weight,x" falls back to source 0, so "weight" would name the source column. It is
    // dropped rather than read twice.
    return column == source_ || column == target_ ? -1 : column;
  };
  weight_ = optional("weight");
  directedColumn_ = optional("directed");
  for (int i = 0; i < static_cast<int>(headerNames_.size()); ++i) {
    // Unnamed columns are not listed in the warning.
    if (i == source_ || i == target_ || i == weight_ || i == directedColumn_ || headerNames_[i].empty())
      continue;
    warning_ += (warning_.empty() ? "Ignored columns: " : ", ") + headerNames_[i];
  }
}

void CsvEdgeListReader::rowEnd() {
  const int fields = column_;
  column_ = 0;
  if (header_) {
    readHeader();
    return;
  }
  // anyText_ is already false here, so only rows with text need to reset it.
  if (!anyText_) return;  // a row of empty fields, as spreadsheets export
  anyText_ = false;
  // fields counts the row's fields, so a source in column 1 needs at least 2.
  if (fields <= source_) fail("Missing source field.");
  if (fields <= target_) fail("Missing target field.");
  if (sourceText_.empty()) fail("Empty source field.");
  if (targetText_.empty()) fail("Empty target field.");

  double weight = 1.0;
  // The weight stays 1.0 when the column is absent or empty. strtod must use the whole text: "2.5"
  // passes and "2.5kg" fails.
  if (fields > weight_ && !weightText_.empty()) {
    char* end = nullptr;
    weight = std::strtod(weightText_.c_str(), &end);
    if (end != weightText_.c_str() + weightText_.size()) fail("Wrong weight \"" + weightText_ + "\".");
  }
  // The constructor's directed flag applies only when there is no directed column. With a column,
  // an empty field gives an edge.
  bool arc = directed_ && directedColumn_ < 0;
  if (fields > directedColumn_ && directedColumn_ >= 0) {
    // "1" or any case of "true" gives an arc; empty, "0" or "false" gives an edge; anything else
    // fails.
    if (directedText_ == "1" || sameName(directedText_, "true"))
      arc = true;
    else if (!directedText_.empty() && directedText_ != "0" && !sameName(directedText_, "false"))
      fail("Wrong directed value \"" + directedText_ + "\".");
  }
  const int from = vertices_.vertexOf(sourceText_);
  const int to = vertices_.vertexOf(targetText_);
  network_->appendLine(from, to, arc ? LINE_ARC : LINE_EDGE, 0, weight);
  // Cleared so that a short next row cannot reuse this row's optional fields.
  sourceText_.clear();
  targetText_.clear();
  weightText_.clear();
  directedText_.clear();
}

std::unique_ptr<Network> CsvEdgeListReader::take() {
  // With STRICT_FINI, a file that ends inside a quote makes csv_fini fail.
  if (csv_fini(&parser_, &onField, &onRowEnd, this) != 0)
    throwFileError(fileName_, lineNumber_, "Quoted field not closed.");
  // header_ is still true when no row ever ended.
  if (header_) throwFileError(fileName_, 0, "No header row.");
  if (network_->lineCount == 0) throwFileError(fileName_, 0, "No line after the header row.");
  // Every vertex was created from a label, so the label index holds the vertex count.
  network_->setVertexCount(vertices_.vertexCount());
  network_->linkAppendedLines();
  network_->labels = vertices_.takeLabels();
  network_->changed();
  return std::move(network_);
}

void CsvEdgeListReader::fail(const std::string& message) const {
  throwFileError(fileName_, rowLine_, message);
}
