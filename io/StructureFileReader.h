#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "io/IgraphNetworkReader.h"
#include "io/ReadFile.h"
#include "io/SlicedLineParser.h"

class CsvEdgeListReader;

// Reads one structure file in slices of bounded time; the format is chosen by
// the name as readStructure chooses it, and the object and every error are
// those of readStructure. A file that cannot be opened reads as readStructure
// reads it: a network without vertices, or null; a GraphML, GML, CSV or TSV
// file that cannot be opened throws. GraphML and GML files are read in one
// slice.
class StructureFileReader {
 public:
  using Clock = SlicedLineParser::Clock;

  // Sets the numeric locale to "C" and opens path. directed makes arcs of
  // the lines of CSV and TSV files that do not say their direction.
  explicit StructureFileReader(const std::wstring& path, bool directed = false);
  ~StructureFileReader();
  StructureFileReader(const StructureFileReader&) = delete;
  StructureFileReader& operator=(const StructureFileReader&) = delete;

  // Parses lines until budget is spent or the file ends; true once it ended.
  bool readSlice(Clock::duration budget);
  // Parses every remaining line.
  void readAll();
  // Bytes of the lines parsed so far, of fileSize() when the file has ended.
  uint64_t bytesRead() const;
  // Size of the file when it was opened; 0 when it could not be.
  uint64_t fileSize() const { return fileSize_; }
  // The object read, once the file has ended.
  std::unique_ptr<ZarnObject> take();
  // What the reader of another tool's file did not read (empty when nothing),
  // once the file has ended.
  std::string warning() const;

 private:
  bool network_;
  ReadFile file_;
  uint64_t fileSize_ = 0;
  std::unique_ptr<SlicedLineParser> parser_;
  const CsvEdgeListReader* csv_ = nullptr;  // parser_, for an edge list
  std::unique_ptr<IgraphNetworkReader> graph_;
  std::unique_ptr<Network> graphNetwork_;  // what graph_ read
};
