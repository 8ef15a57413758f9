#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "io/IgraphNetworkReader.h"
#include "io/IgraphNetworkWriter.h"
#include "io/ReadFile.h"
#include "model/Exceptions.h"

// Builds a small network from the bytes (vertex count, labels, lines with
// their kinds, weights and coordinates), writes it through igraph as GraphML
// or GML (byte 0, bit 0) and reads it back: the network read must have the
// same vertices, labels, lines, kinds, weights and coordinates.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return -1;
  const auto format = data[0] & 1 ? IgraphNetworkWriter::Format::GML : IgraphNetworkWriter::Format::GRAPHML;
  const int n = 1 + data[1] % 16;
  size_t at = 2;
  auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  Network network(n);
  network.labels = std::make_unique<StringPool>(n + 1);
  for (int v = 1; v <= n; ++v) {
    std::string label;
    for (int length = next() % 6; length > 0; --length)
      label += char(32 + next() % 95);  // printable: XML 1.0 has no control characters
    network.labels->assign(v, label);
    network.x->element(v) = float(int8_t(next())) / 4;
    network.vertexSize->element(v) = 1 + next() % 4;
  }
  while (at + 3 <= size) {
    const uint8_t a = next(), b = next(), w = next();
    network.addLine(1 + a % n, 1 + b % n, a & 0x80 ? LINE_ARC : LINE_EDGE, 0, double(w) / 8);
  }

  char path[] = "/tmp/zarnex-fuzz-XXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0) return 0;
  close(descriptor);
  IgraphNetworkWriter::write(path, network, format);
  ReadFile file(std::fopen(path, "rb"));
  auto back =
      IgraphNetworkReader(file.get(), path,
                          format == IgraphNetworkWriter::Format::GML ? IgraphNetworkReader::Format::GML
                                                                     : IgraphNetworkReader::Format::GRAPHML)
          .read();
  std::remove(path);

  if (back->vertexCount != n || back->lineCount != network.lineCount) __builtin_trap();
  for (int v = 1; v <= n; ++v) {
    const std::string label = network.vertexLabel(v);
    if ((label.empty() ? std::to_string(v) : label) != back->vertexLabel(v)) __builtin_trap();
    if (back->x->element(v) != network.x->element(v) ||
        back->vertexSize->element(v) != network.vertexSize->element(v))
      __builtin_trap();
  }
  const bool directed = network.arcCount() > 0;
  for (int k = 1; k <= network.lineCount; ++k) {
    const Line &a = network.line(k), &b = back->line(k);
    if (a.kind != b.kind || a.weight != b.weight) __builtin_trap();
    // Only a directed graph keeps the order of a line's ends.
    if (directed ? a.from != b.from || a.to != b.to
                 : std::min(a.from, a.to) != b.from || std::max(a.from, a.to) != b.to)
      __builtin_trap();
  }
  return 0;
}
