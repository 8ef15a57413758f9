#include "io/NETWriter.h"

#include "model/Exceptions.h"

NETWriter::NETWriter(const Network& network, TextFileWriter& out)
    : network_(network),
      out_(out),
      x_(network.x.get()),
      y_(network.y.get()),
      z_(network.z.get()),
      vertexSize_(network.vertexSize.get()),
      labels_(network.labels.get()) {}

void NETWriter::write(const std::string& path, const Network& network) {
  TextFileWriter out;
  if (!out.open(path))
    throw NETWriterException("NETWriter::write::cannot create \"" + path + "\": " + out.errorText() + ".");
  NETWriter writer(network, out);
  writer.writeVerticesNET();
  writer.writeEdgesNET();
  writer.writeArcsNET();
  if (!out.close())
    throw NETWriterException("NETWriter::write::cannot write \"" + path + "\": " + out.errorText() + ".");
}

void NETWriter::writeVerticesNET() {
  out_.write("*Vertices ");
  out_.writeInt(network_.vertexCount);
  if (network_.twoMode) {
    out_.write(' ');
    out_.writeInt(network_.firstModeCount);
  }
  out_.write('\n');
  if (!x_ && !labels_) return;
  if (x_ && (!y_ || !z_)) {
    throw NETWriterException(
        "NETWriter::writeVerticesNET::x coordinates present, but not both y and z are present as well. "
        "Invalid export.");
  }
  for (int v = 1; v <= network_.vertexCount; ++v) {
    out_.writeInt(v);
    if (labels_) {
      out_.write(" \"");
      out_.write(labels_->get(v));
      out_.write('"');
    }
    if (x_) {
      out_.write(' ');
      out_.writeGeneral(x_->element(v));
      out_.write(' ');
      out_.writeGeneral(y_->element(v));
      out_.write(' ');
      out_.writeGeneral(z_->element(v));
    }
    if (vertexSize_) {
      out_.write(" s_size ");
      out_.writeGeneral(vertexSize_->element(v));
    }
    out_.write('\n');
  }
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
    if ((line.kind & 3u) == LINE_ARC) writeLine(line);
  }
}

void NETWriter::writeLine(const Line& line) {
  if (line.relation != 0) {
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
