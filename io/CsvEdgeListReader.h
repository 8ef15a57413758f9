#pragma once
#include <csv.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "io/SlicedLineParser.h"
#include "io/VertexLabelIndex.h"
#include "model/Network.h"

// Reads an edge list with a header row (comma- or tab-separated, as
// spreadsheets and pandas write them) into a new Network. The header names
// the source and target columns ("source" and "target", else the first two
// columns), and optionally "weight" and "directed"; other columns are named in
// warning(). Each row is a line between the vertices its source and target
// labels name; a vertex is created where its label first appears. Lines are
// arcs where the row's directed field is true, else edges, or arcs when the
// file has no directed column and directed is set. Fields may be quoted
// (delimiters, quotes and line feeds inside); a UTF-8 byte order mark, CRLF
// line ends and rows with only empty fields are accepted. Errors throw
// ParserException "<file>:<line>: <what>".
class CsvEdgeListReader : public SlicedLineParser {
 public:
  CsvEdgeListReader(std::FILE* file, std::string fileName, char delimiter, bool directed);
  ~CsvEdgeListReader() override;

  // The network, once every line is parsed; throws when the file ends inside
  // a quoted field or holds no header or no line.
  std::unique_ptr<Network> take();
  std::unique_ptr<ZarnObject> takeObject() override { return take(); }
  // "Ignored columns: a, b" when the header names columns that are not read.
  const std::string& warning() const { return warning_; }

 private:
  static void onField(void* text, size_t length, void* reader);
  static void onRowEnd(int terminator, void* reader);
  void readLine(const char* begin, const char* end) override;
  void parse(const char* begin, const char* end);
  void field(const char* text, size_t length);
  void rowEnd();
  void readHeader();
  [[noreturn]] void fail(const std::string& message) const;

  // Columns: -1 when absent.
  int source_ = -1;
  int target_ = -1;
  int weight_ = -1;
  int directedColumn_ = -1;

  const std::string fileName_;
  const bool directed_;
  csv_parser parser_;
  bool header_ = true;  // the next row is the header
  std::vector<std::string> headerNames_;
  int column_ = 0;        // of the next field in the row
  bool anyText_ = false;  // a field of the row is not empty
  int64_t rowLine_ = 0;   // where the row's first field ended
  std::string sourceText_;
  std::string targetText_;
  std::string weightText_;
  std::string directedText_;
  VertexLabelIndex vertices_;
  std::unique_ptr<Network> network_ = std::make_unique<Network>();
  std::string warning_;
};
