#pragma once
#include <string>

#include "model/Network.h"

// Writes a Network as an edge list that CsvEdgeListReader reads back: the
// header "source,target,weight" (",directed" added when the network has
// arcs) and one row per line. Vertices are named by their labels when every
// vertex has one and no two are equal, else by their numbers; vertices
// without lines are not written. Fields are quoted where they hold the
// delimiter, a quote, a line end or blanks at either end. Throws
// NETWriterException when the file cannot be written.
class CsvEdgeListWriter {
 public:
  static void write(const std::string& path, const Network& network, char delimiter);
};
