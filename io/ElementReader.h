#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "io/LineScanner.h"
#include "model/npVector.h"

// Reads one element file: an *Elements header and one value per line. The
// object is chosen by the upper-cased extension of the file name (".CLU",
// ".PER", ".CLS", ".HIE", ".VEC") and the header's type word. Throws
// ParserException on the first line it cannot accept.
class ElementReader {
 public:
  ElementReader(std::FILE* file, std::wstring upperExtension)
      : file_(file), extension_(std::move(upperExtension)) {}
  // The object of the first *Elements header; null when the file has none.
  std::unique_ptr<npVectorBase> read();

 private:
  void readLine(const char* begin, const char* end);
  void readHeader(const char* begin, const char* end);
  void readValue(const char* begin, const char* end);
  [[noreturn]] void fail(const char* message, const char* detail) const;

  std::FILE* file_;
  std::wstring extension_;
  std::unique_ptr<npVectorBase> result_;
  LineForm valueForm_ = LineForm::INT_VALUE;
  bool inElements_ = false;
  int elementIndex_ = 1;
  int64_t lineNumber_ = 0;
  LineMatch match_;
  std::string value_;
};
