#pragma once
#include <string>

#include "io/TextFileWriter.h"
#include "model/Network.h"

// Writes a Network in the network file format: the *Vertices line and one line
// per vertex, then the *Edges and *Arcs sections (both always). Throws
// NETWriterException when coordinates are incomplete or the file cannot be
// written.
class NETWriter {
 public:
  static void write(const std::string& path, const Network& network);

 private:
  NETWriter(const Network& network, TextFileWriter& out);
  void writeVerticesNET();
  void writeEdgesNET();
  void writeArcsNET();
  void writeLine(const Line& line);

  const Network& network_;
  TextFileWriter& out_;
  const VectorFloat* x_;
  const VectorFloat* y_;
  const VectorFloat* z_;
  const VectorFloat* vertexSize_;
  const StringPool* labels_;
};
