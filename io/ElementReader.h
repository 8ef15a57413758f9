#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "io/LineScanner.h"
#include "io/SlicedLineParser.h"
#include "model/npVector.h"

// What a value line of an element file must fit into.
enum class ValueRange { ANY, INT, FLOAT, DOUBLE };

// Reads one element file: an *Elements header and one value per line. The
// object is chosen by the upper-cased extension of the file name (".CLU",
// ".PER", ".CLS", ".HIE", ".VEC") and the header's type word. Throws
// ParserException on the first line it cannot accept. Reads at once (read) or
// in slices (readSlice, then take).
class ElementReader : public SlicedLineParser {
 public:
  ElementReader(std::FILE* file, std::wstring upperExtension)
      : SlicedLineParser(file), extension_(std::move(upperExtension)) {}
  // The object of the first *Elements header; null when the file has none.
  std::unique_ptr<npVectorBase> read();
  // What read returns, once every line is parsed.
  std::unique_ptr<npVectorBase> take() { return std::move(result_); }
  std::unique_ptr<ZarnObject> takeObject() override { return take(); }

 private:
  void readLine(const char* begin, const char* end) override;
  void readHeader(const char* begin, const char* end);
  void readValue(const char* begin, const char* end);
  // Fails when the value text is beyond the range of the elements: "Count out
  // of range." for integers (atoi would wrap), "Number out of range." for
  // numbers that would become infinite.
  void checkRange(std::string_view value) const;
  [[noreturn]] void fail(const char* message, const char* detail) const;

  std::wstring extension_;
  std::unique_ptr<npVectorBase> result_;
  LineForm valueForm_ = LineForm::INT_VALUE;
  ValueRange valueRange_ = ValueRange::ANY;
  bool inElements_ = false;
  int elementIndex_ = 1;
  LineMatch match_;
  std::string value_;
};
