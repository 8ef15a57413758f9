#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "io/ReadFile.h"
#include "io/SlicedLineParser.h"

class ZarnObject;

// Reads one structure file in slices of bounded time; the format is chosen by
// the name as readStructure chooses it, and the object and every error are
// those of readStructure. A file that cannot be opened reads as readStructure
// reads it: a network without vertices, or null.
class StructureFileReader {
 public:
  using Clock = SlicedLineParser::Clock;

  // Sets the numeric locale to "C" and opens path.
  explicit StructureFileReader(const std::wstring& path);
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

 private:
  bool network_;
  ReadFile file_;
  uint64_t fileSize_ = 0;
  std::unique_ptr<SlicedLineParser> parser_;
};
