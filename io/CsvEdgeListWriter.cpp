/*
 * Writes a network as a delimited edge list: a header row, then one row per line with source,
 * target, weight and, when arcs exist, a directed flag. labelsNameVertices decides once whether
 * labels can stand for vertices. RowWriter quotes label fields through libcsv's csv_write, while
 * vertex numbers are written bare.
 */
#include "io/CsvEdgeListWriter.h"

#include <csv.h>

#include <string_view>

#include "io/TextFileWriter.h"
#include "io/VertexLabelIndex.h"
#include "model/Exceptions.h"

namespace {
bool labelsNameVertices(const Network& network) {
  if (!network.labels) return false;
  VertexLabelIndex index;
  // Vertex v must map back to number v. A label that repeats maps to an earlier vertex, so labels
  // "a", "b", "a" make the file use numbers.
  for (int v = 1; v <= network.vertexCount; ++v) {
    const std::string_view label = network.vertexLabel(v);
    if (label.empty() || index.vertexOf(label) != v) return false;
  }
  return true;
}

class RowWriter {
 public:
  RowWriter(TextFileWriter& out, char delimiter) : out_(out), delimiter_(delimiter) {}

  void field(std::string_view text) {
    const bool quoted =
        text.find_first_of(std::string{delimiter_, '"', '\n', '\r'}) != std::string_view::npos ||
        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
      out_.write(text);
      return;
    }
    // The quoted text is at most twice the input plus two quote marks, each character doubled at
    // worst. The second resize keeps the length csv_write returns.
    quoted_.resize(2 * text.size() + 2);
    quoted_.resize(csv_write(quoted_.data(), quoted_.size(), text.data(), text.size()));
    out_.write(quoted_);
  }

 private:
  TextFileWriter& out_;
  const char delimiter_;
  std::string quoted_;
};
}  // namespace

void CsvEdgeListWriter::write(const std::string& path, const Network& network, char delimiter) {
  TextFileWriter out;
  if (!out.open(path)) throw NETWriterException("Cannot write " + path + ": " + out.errorText());
  const bool byLabel = labelsNameVertices(network);
  // The directed column is only written when there are arcs; each row then says true or false.
  const bool arcs = network.arcCount() > 0;
  RowWriter row(out, delimiter);
  for (const char* name : {"source", "target"}) {
    out.write(name);
    out.write(delimiter);
  }
  out.write("weight");
  if (arcs) {
    out.write(delimiter);
    out.write("directed");
  }
  out.write('\n');
  auto vertex = [&](int v) {
    if (byLabel)
      row.field(network.vertexLabel(v));
    else
      out.writeInt(v);
  };
  for (int k : network.allLines()) {
    const Line& line = network.line(k);
    vertex(line.from);
    out.write(delimiter);
    vertex(line.to);
    out.write(delimiter);
    out.writeGeneral(line.weight);
    if (arcs) {
      out.write(delimiter);
      out.write(line.kind & LINE_ARC ? "true" : "false");
    }
    out.write('\n');
  }
  if (!out.close()) throw NETWriterException("Cannot write " + path + ": " + out.errorText());
}
