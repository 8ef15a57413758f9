#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "io/AtomicFileWriter.h"

// Buffered output to a new text file, which replaces an existing one only
// when close() succeeds (AtomicFileWriter): a writer that fails or is left
// without close(), by an exception for instance, leaves the old file as it
// was. Numbers are formatted without the C++ stream machinery.
class TextFileWriter {
 public:
  // Opens path; false when the file cannot be created (see errorText).
  bool open(const std::string& path);

  void write(std::string_view text);
  void write(char c) {
    if (used_ == kBufferSize) flush();
    buffer_[used_++] = c;
  }
  void writeInt(long long value);
  // The default notation of an output stream ("%g", six significant digits)
  // when it reads back as the same value, else the shortest text that does.
  void writeGeneral(double value);
  void writeGeneral(float value);

  // Flushes and puts the file under its name; false when any write failed
  // (see errorText), and then the old file stays.
  bool close();
  // The system's text for the first failure.
  std::string errorText() const;

 private:
  static constexpr size_t kBufferSize = size_t(1) << 20;
  void flush();

  AtomicFileWriter file_;
  std::unique_ptr<char[]> buffer_{new char[kBufferSize]};
  size_t used_ = 0;
};
