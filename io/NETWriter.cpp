/*
 * Writes a Network as .net text: a *Vertices header with optional vertex lines, followed by the
 * lines. The default form puts edges and arcs in separate *Edges and *Arcs sections and writes
 * relation numbers, the first-mode count and s_size. The portable form drops those, writes a label
 * for every vertex and writes one section through writePortableLines. write() sets the order of
 * the sections, and the constructor caches the network's optional vectors and label pool, which
 * are null when absent.
 */
#include "io/NETWriter.h"

#include <utility>

#include "model/Exceptions.h"

NETWriter::NETWriter(const Network& network, TextFileWriter& out, NetFileForm form)
    : network_(network),
      out_(out),
      portable_(form == NetFileForm::PORTABLE),
      x_(network.x.get()),
      y_(network.y.get()),
      z_(network.z.get()),
      vertexSize_(network.vertexSize.get()),
      labels_(network.labels.get()) {}

void NETWriter::write(const std::string& path, const Network& network, NetFileForm form) {
  TextFileWriter out;
  if (!out.open(path))
    throw NETWriterException("NETWriter::write::cannot create \"" + path + "\": " + out.errorText() + ".");
  NETWriter writer(network, out, form);
  writer.writeVerticesNET();
  if (form == NetFileForm::PORTABLE) {
    writer.writePortableLines();
  } else {
    writer.writeEdgesNET();
    writer.writeArcsNET();
  }
  if (!out.close())
    throw NETWriterException("NETWriter::write::cannot write \"" + path + "\": " + out.errorText() + ".");
}

void NETWriter::writeVerticesNET() {
  out_.write("*Vertices ");
  out_.writeInt(network_.vertexCount);
  // The first-mode count follows the vertex count only in the default form of a two-mode network.
  if (network_.twoMode && !portable_) {
    out_.write(' ');
    out_.writeInt(network_.firstModeCount);
  }
  out_.write('\n');
  // In the default form, a network without coordinates and labels gets only the header line; the
  // portable form always writes one line per vertex.
  if (!x_ && !labels_ && !portable_) return;
  // Coordinates are written as x, y and z together, so x without both y and z is refused.
  if (x_ && (!y_ || !z_)) {
    throw NETWriterException(
        "NETWriter::writeVerticesNET::x coordinates present, but not both y and z are present as well. "
        "Invalid export.");
  }
  for (int v = 1; v <= network_.vertexCount; ++v) {
    out_.writeInt(v);
    writeLabel(v);
    if (x_) {
      out_.write(' ');
      out_.writeGeneral(x_->element(v));
      out_.write(' ');
      out_.writeGeneral(y_->element(v));
      out_.write(' ');
      out_.writeGeneral(z_->element(v));
    }
    if (vertexSize_ && !portable_) {
      out_.write(" s_size ");
      out_.writeGeneral(vertexSize_->element(v));
    }
    out_.write('\n');
  }
}

void NETWriter::writeLabel(int v) {
  if (!portable_) {
    if (!labels_) return;
    out_.write(" \"");
    out_.write(labels_->get(v));
    out_.write('"');
    return;
  }
  const char* label = labels_ ? labels_->get(v) : "";
  out_.write(" \"");
  // An empty label is written as the vertex number: vertex 4 gets "4".
  if (*label == '\0') out_.writeInt(v);
  for (const char* c = label; *c; ++c) {
    // A backslash is doubled only where a reader would take it for an escape.
    if (*c == '"' || (*c == '\\' && (c[1] == '\0' || c[1] == '"'))) out_.write('\\');
    out_.write(*c);
  }
  out_.write('"');
}

void NETWriter::writeEdgesNET() {
  out_.write("*Edges\n");
  for (int i = 1; i <= network_.lines.last(); ++i) {
    const Line& line = network_.lines.record(i);
    if (line.kind & LINE_EDGE) writeLine(line);
  }
}

void NETWriter::writeArcsNET() {
  out_.write("*Arcs\n");
  for (int i = 1; i <= network_.lines.last(); ++i) {
    const Line& line = network_.lines.record(i);
    // A line counts as an arc only when its two low kind bits equal LINE_ARC.
    if ((line.kind & 3u) == LINE_ARC) writeLine(line);
  }
}

// Neither reader keeps edges and arcs apart in one file: a network with both
// is written as arcs, each edge as the two arcs of its directions.
void NETWriter::writePortableLines() {
  bool edges = false, arcs = false;
  for (int i = 1; i <= network_.lines.last(); ++i) {
    const unsigned kind = network_.lines.record(i).kind;
    edges = edges || (kind & LINE_EDGE);
    arcs = arcs || (kind & 3u) == LINE_ARC;
  }
  // Without lines no section header is written.
  if (!edges && !arcs) return;
  out_.write(arcs ? "*Arcs\n" : "*Edges\n");
  for (int i = 1; i <= network_.lines.last(); ++i) {
    const Line& line = network_.lines.record(i);
    if (!(line.kind & LINE_EDGE) && (line.kind & 3u) != LINE_ARC) continue;
    writeLine(line);
    // A loop is written once. In a mixed network an edge 2–5 becomes "2 5 w" and "5 2 w".
    if (arcs && (line.kind & LINE_EDGE) && line.from != line.to) {
      Line back = line;
      std::swap(back.from, back.to);
      writeLine(back);
    }
  }
}

void NETWriter::writeLine(const Line& line) {
  // The relation prefix, as "3:", appears only in the default form, and only for relations other
  // than 0.
  if (line.relation != 0 && !portable_) {
    out_.writeInt(line.relation);
    out_.write(':');
  }
  out_.writeInt(line.from);
  out_.write(' ');
  out_.writeInt(line.to);
  out_.write(' ');
  out_.writeGeneral(line.weight);
  out_.write('\n');
}
