/*
 * Implements LineReader over one growable buffer. next() returns lines as pointers into the
 * buffer. fill() moves the bytes not yet returned to the front, doubles the buffer when one line
 * fills it, and reads more. scanned_ lets next() resume its line-feed search after a fill instead
 * of rescanning bytes already searched.
 */
#include "io/LineReader.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "io/ParseError.h"
#include "model/Exceptions.h"

namespace {
constexpr size_t kBlockSize = size_t(1) << 16;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}

LineReader::LineReader(std::FILE* file) : file_(file), buffer_(new char[kBlockSize]), capacity_(kBlockSize) {}

bool LineReader::next(const char*& begin, const char*& end) {
  for (;;) {
    char* from = buffer_.get() + start_;
    const size_t available = size_ - start_;
    auto* feed = static_cast<char*>(std::memchr(from + scanned_, '\n', available - scanned_));
    // Once the file is exhausted, the remaining bytes without a line feed are returned as the last
    // line.
    if (feed || (end_ && available > 0)) {
      char* stop = feed ? feed : from + available;
      begin = from;
      end = stop > from && stop[-1] == '\r' ? stop - 1 : stop;
      // The byte-order mark is removed only from the very first line.
      if (lines_++ == 0 && end - begin >= 3 && std::memcmp(begin, kByteOrderMark, 3) == 0) begin += 3;
      // Without a line feed the whole rest is consumed, so the next call reports the end.
      start_ = feed ? static_cast<size_t>(feed + 1 - buffer_.get()) : size_;
      scanned_ = 0;
      return true;
    }
    scanned_ = available;
    // After fill() first returns false, end_ is set; the loop then returns the rest as a last
    // line, or returns false when nothing is left.
    if (end_ || !fill()) {
      end_ = true;
      if (size_ == start_) return false;
    }
  }
}

bool LineReader::fill() {
  const size_t pending = size_ - start_;
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, pending);
    // dropped_ keeps bytesReturned() counting the returned bytes that the move removes from the
    // buffer.
    dropped_ += start_;
    start_ = 0;
    size_ = pending;
  }
  if (size_ == capacity_) {
    // Starting at 64 KiB, the buffer doubles up to kMaxLineBytes; a line that still fills 2 MiB
    // throws.
    if (capacity_ >= kMaxLineBytes)
      throwParseError("Line too long: more than 2 MB without a line feed.", lines_ + 1, "Line no:");
    std::unique_ptr<char[]> larger(new char[capacity_ * 2]);
    std::memcpy(larger.get(), buffer_.get(), size_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
  }
  const size_t got = std::fread(buffer_.get() + size_, 1, capacity_ - size_, file_);
  size_ += got;
  if (got == 0 && std::ferror(file_))
    throw ZarnException("Error reading file: " + std::string(std::strerror(errno)) + ".");
  return got > 0;
}
