#include "io/TextFileWriter.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "model/ExactNumberText.h"

bool TextFileWriter::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) error_ = errno;
  return file_ != nullptr;
}

TextFileWriter::~TextFileWriter() {
  if (file_) close();
}

void TextFileWriter::write(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kBufferSize) flush();
    const size_t n = std::min(text.size(), kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void TextFileWriter::writeInt(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  write(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

namespace {
// Whole numbers below 10^6 print as integers in "%g"; -0 keeps its sign.
bool isSmallWholeNumber(double value) {
  return std::fabs(value) < 1e6 && value == std::trunc(value) && !(value == 0 && std::signbit(value));
}
}  // namespace

void TextFileWriter::writeGeneral(double value) {
  if (isSmallWholeNumber(value))
    writeInt(static_cast<long long>(value));
  else
    write(exactNumberText(value, std::chars_format::general, 6));
}

void TextFileWriter::writeGeneral(float value) {
  if (isSmallWholeNumber(value))
    writeInt(static_cast<long long>(value));
  else
    write(exactNumberText(value, std::chars_format::general, 6));
}

void TextFileWriter::flush() {
  if (used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_ && error_ == 0) error_ = errno;
  used_ = 0;
}

bool TextFileWriter::close() {
  flush();
  if (std::fclose(file_) != 0 && error_ == 0) error_ = errno;
  file_ = nullptr;
  return error_ == 0;
}

std::string TextFileWriter::errorText() const { return std::strerror(error_); }
