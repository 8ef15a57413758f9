#pragma once
#include <string>

#include "model/Network.h"

// Writes a Network as GraphML or GML through igraph, with the attributes the
// network reader of these formats takes: "label" (a vertex's number when its
// label is empty), "x", "y", "z", "size" and "weight". A network with arcs is
// a directed graph, otherwise an undirected one; when it has edges too, each
// line carries a boolean "directed". GML vertex ids are the vertex numbers,
// a GML graph is marked "multigraph" (the network model's lines may be
// parallel), and GML labels are ASCII with references for '&' and the
// characters beyond (&#233;).
// Relation numbers are not written. Throws NETWriterException when the file
// cannot be written.
class IgraphNetworkWriter {
 public:
  enum class Format { GRAPHML, GML };
  static void write(const std::string& path, const Network& network, Format format);
};
