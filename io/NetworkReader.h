#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "io/LineScanner.h"
#include "io/SlicedLineParser.h"
#include "model/Network.h"
#include "model/StringPool.h"

// Reads one network file (*Vertices, *Edges and *Arcs sections) into a new
// Network. Throws ParserException on the first line it cannot accept (among
// them numbers beyond the range of their type), and
// before allocating for a vertex count that the memory cannot hold. Reads at
// once (read) or in slices (readSlice, then take).
class NetworkReader : public SlicedLineParser {
 public:
  explicit NetworkReader(std::FILE* file) : SlicedLineParser(file) {}
  std::unique_ptr<Network> read();
  // The network, once every line is parsed.
  std::unique_ptr<Network> take();
  std::unique_ptr<ZarnObject> takeObject() override { return take(); }

 private:
  void readLine(const char* begin, const char* end) override;
  void readHeader(const char* begin, const char* end);
  void readVertex(const char* begin, const char* end);
  void readLineRecord(const char* begin, const char* end);
  // The relation of a header or line prefix; fails when it is beyond int.
  int relationNumber(std::string_view digits) const;
  // A coordinate as a float; fails when it is beyond float's range.
  float coordinate(std::string_view text) const;
  [[noreturn]] void fail(const char* message, const char* detail) const;

  std::unique_ptr<Network> network_ = std::make_unique<Network>();
  std::unique_ptr<StringPool> labels_;
  int section_ = 0;  // 0 none, 1 vertices, 2 edges, 3 arcs
  int vertexCount_ = 0;
  int relation_ = 0;
  LineMatch match_;
};
