#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "io/LineReader.h"

class ZarnObject;

// Parses the lines of an open file into one object, in slices of bounded time,
// so that a large file can be read across several execution steps. The object
// and every error are those of one uninterrupted reading.
class SlicedLineParser {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SlicedLineParser(std::FILE* file) : lines_(file) {}
  virtual ~SlicedLineParser() = default;
  SlicedLineParser(const SlicedLineParser&) = delete;
  SlicedLineParser& operator=(const SlicedLineParser&) = delete;

  // Parses lines until budget is spent (the clock is read once every few
  // thousand lines) or the file ends; true once every line is parsed. Throws
  // what the parser of a line throws.
  bool readSlice(Clock::duration budget);
  // Parses every remaining line.
  void readAll();
  // Bytes of the lines parsed so far, their line feeds included.
  uint64_t bytesRead() const { return lines_.bytesReturned(); }
  // The object read, once every line is parsed; null when the file holds none.
  virtual std::unique_ptr<ZarnObject> takeObject() = 0;

 protected:
  virtual void readLine(const char* begin, const char* end) = 0;

  int64_t lineNumber_ = 0;  // of the line being parsed, from 1

 private:
  // Parses up to count lines; false when the file ended first.
  bool readLines(int64_t count);

  LineReader lines_;
};
