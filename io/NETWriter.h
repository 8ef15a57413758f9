#pragma once
#include <string>

#include "io/TextFileWriter.h"
#include "model/Network.h"

// The two forms of network files the writer produces.
enum class NetFileForm {
  // Ours: the *Vertices line (with the first-mode count of a two-mode
  // network) and one line per vertex with its label, coordinates and
  // " s_size "; then the *Edges and *Arcs sections (both always), lines with
  // their relation prefix.
  STANDARD,
  // The form igraph and networkx read: every vertex line with a label (its
  // number when it has none; '"' and '\' escaped by a backslash) and its
  // coordinates, no sizes; only the non-empty sections, edges before arcs, no
  // relation prefixes and no first-mode count.
  PORTABLE,
};

// Writes a Network in the network file format. Throws NETWriterException when
// coordinates are incomplete or the file cannot be written.
class NETWriter {
 public:
  static void write(const std::string& path, const Network& network,
                    NetFileForm form = NetFileForm::STANDARD);

 private:
  NETWriter(const Network& network, TextFileWriter& out, NetFileForm form);
  void writeVerticesNET();
  void writeLabel(int v);
  void writeEdgesNET();
  void writeArcsNET();
  void writePortableLines();
  void writeLine(const Line& line);

  const Network& network_;
  TextFileWriter& out_;
  const bool portable_;
  const VectorFloat* x_;
  const VectorFloat* y_;
  const VectorFloat* z_;
  const VectorFloat* vertexSize_;
  const StringPool* labels_;
};
