#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "model/Network.h"

// Reads a GraphML or GML file through igraph into a new Network: a vertex's
// label from its attribute "label", else "name", else "id" (ids that number
// the vertices 1..n give empty labels, as a network file without labels);
// coordinates from "x", "y", "z"; size from "size"; a line's weight from
// "weight". Lines are arcs in a directed graph, edges otherwise; an edge
// attribute "directed" that is false makes an edge of a line of a directed
// graph (igraph keeps no direction for the lines of an undirected one).
// GML labels have their numeric character references (&#233;) decoded.
// Parallel lines and loops are kept. Other attributes are named in
// warning(). Errors throw ParserException "<file>: <igraph's reason>".
class IgraphNetworkReader {
 public:
  enum class Format { GRAPHML, GML };

  IgraphNetworkReader(std::FILE* file, std::string fileName, Format format);
  std::unique_ptr<Network> read();
  // "Ignored attributes: vertex color, edge style" when the file has
  // attributes that are not read.
  const std::string& warning() const { return warning_; }

 private:
  std::FILE* file_;
  const std::string fileName_;
  const Format format_;
  std::string warning_;
};
