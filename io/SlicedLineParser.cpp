#include "io/SlicedLineParser.h"

#include <limits>

namespace {
// Lines between two readings of the clock: far below a millisecond of parsing.
constexpr int64_t kLinesPerClockCheck = 4096;
}  // namespace

bool SlicedLineParser::readSlice(Clock::duration budget) {
  const Clock::time_point start = Clock::now();
  do {
    if (!readLines(kLinesPerClockCheck)) return true;
  } while (Clock::now() - start < budget);
  return false;
}

void SlicedLineParser::readAll() { readLines(std::numeric_limits<int64_t>::max()); }

bool SlicedLineParser::readLines(int64_t count) {
  const char* begin;
  const char* end;
  for (int64_t i = 0; i < count; ++i) {
    if (!lines_.next(begin, end)) return false;
    ++lineNumber_;
    readLine(begin, end);
  }
  return true;
}
