#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

// Splits an open file into lines: the text up to each line feed, without the
// line feed and without one carriage return before it. A last line without a
// line feed is a line too; a file that ends with a line feed has no empty
// line after it. A UTF-8 byte-order mark at the start of the file is not part
// of the first line. Reads in large blocks. A line longer than kMaxLineBytes
// throws ParserException with its line number (so that a file without line
// feeds cannot take all memory); a read error throws ZarnException.
class LineReader {
 public:
  // Twice the longest label of a string pool: room for the numbers around it.
  static constexpr size_t kMaxLineBytes = size_t(2) << 20;

  explicit LineReader(std::FILE* file);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line as [begin, end), valid until the next call; false at the end.
  bool next(const char*& begin, const char*& end);
  // Bytes of the lines returned so far, their line feeds included.
  uint64_t bytesReturned() const { return dropped_ + start_; }

 private:
  // Makes room and reads more; false when nothing more could be read.
  bool fill();

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  size_t capacity_;
  size_t start_ = 0;    // first byte not yet returned
  size_t size_ = 0;     // bytes in the buffer
  size_t scanned_ = 0;  // bytes from start_ known to hold no line feed
  bool end_ = false;
  uint64_t dropped_ = 0;  // returned bytes moved out of the buffer
  int64_t lines_ = 0;     // lines returned so far
};
