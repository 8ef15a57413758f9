/*
 * Collects output in a 1 MiB buffer and hands it to an AtomicFileWriter whenever the buffer fills,
 * and once more at close. Numbers are formatted straight into that buffer through to_chars or
 * exactNumberText. Call open before any write and close last: close flushes what remains and then
 * commits the file.
 */
#include "io/TextFileWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "model/ExactNumberText.h"

bool TextFileWriter::open(const std::string& path) {
  // Resetting the count keeps bytes left from an earlier file out of the new one.
  used_ = 0;
  return file_.open(path);
}

void TextFileWriter::write(std::string_view text) {
  while (!text.empty()) {
    // The buffer is flushed only when full, so a text longer than the free space is copied in
    // several chunks across flushes.
    if (used_ == kBufferSize) flush();
    const size_t n = std::min(text.size(), kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void TextFileWriter::writeInt(long long value) {
  // 24 characters hold any long long: at most 19 digits plus a sign.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  write(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

namespace {
// Whole numbers below 10^6 print as integers in "%g"; -0 keeps its sign.
bool isSmallWholeNumber(double value) {
  // The integer path would print -0 as "0", so -0 goes to exactNumberText; 123456.0 prints
  // "123456" through writeInt, while 1e6 goes to exactNumberText because "%g" shows it as "1e+06";
  // NaN fails the first test.
  return std::fabs(value) < 1e6 && value == std::trunc(value) && !(value == 0 && std::signbit(value));
}
}  // namespace

void TextFileWriter::writeGeneral(double value) {
  if (isSmallWholeNumber(value))
    writeInt(static_cast<long long>(value));
  else
    write(exactNumberText(value, std::chars_format::general, 6));
}

// The float is widened to double for the test; the text is then checked for reading back as a
// float.
void TextFileWriter::writeGeneral(float value) {
  if (isSmallWholeNumber(value))
    writeInt(static_cast<long long>(value));
  else
    write(exactNumberText(value, std::chars_format::general, 6));
}

void TextFileWriter::flush() {
  file_.write(std::string_view(buffer_.get(), used_));
  used_ = 0;
}

bool TextFileWriter::close() {
  flush();
  return file_.commit();
}

std::string TextFileWriter::errorText() const { return file_.errorText(); }
