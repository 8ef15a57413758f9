/*
 * Builds a Network from a GraphML or GML file that igraph parses, inside an IgraphSession so that
 * igraph failures become ParserExceptions and the C attribute handler keeps each attribute. read()
 * parses into an IgraphGraph holder and lists the graph, vertex and edge attributes into three
 * AttributeLists. It then fills labels, coordinates and size per vertex, and appends one line per
 * igraph edge, with igraph's 0-based vertex ids shifted to the network's 1-based numbers. The
 * helpers in the anonymous namespace each read one attribute through the C attribute accessors,
 * and which accessor they use depends on the type AttributeList::typeOf found. Attributes that no
 * step consumed are collected into warning_ last.
 */
#include "io/IgraphNetworkReader.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "io/FileError.h"
#include "io/GmlText.h"
#include "io/IgraphCalls.h"
#include "model/TextConversion.h"

namespace {
// The attribute names and types igraph found for one kind of element.
struct AttributeList {
  // Both containers start empty so that igraph_cattribute_list can fill them and the destructor
  // can destroy them in every case.
  AttributeList() {
    igraph_strvector_init(&names, 0);
    igraph_vector_int_init(&types, 0);
  }
  ~AttributeList() {
    igraph_strvector_destroy(&names);
    igraph_vector_int_destroy(&types);
  }
  // Copies are deleted because two copies would destroy the same igraph containers twice.
  AttributeList(const AttributeList&) = delete;
  AttributeList& operator=(const AttributeList&) = delete;

  // The type of name; -1 when there is no such attribute.
  int typeOf(const char* name) const {
    // Linear search by exact, case-sensitive name; the first match wins and its igraph attribute
    // type is returned as an int.
    for (igraph_integer_t i = 0; i < igraph_strvector_size(&names); ++i)
      if (std::strcmp(igraph_strvector_get(&names, i), name) == 0) return int(VECTOR(types)[i]);
    return -1;
  }

  igraph_strvector_t names;
  igraph_vector_int_t types;
};

bool isNumeric(int type) { return type == IGRAPH_ATTRIBUTE_NUMERIC; }

// Text of a label attribute of vertex v.
std::string labelText(const igraph_t& g, const char* name, int type, igraph_integer_t v) {
  // Strings are returned as they are, booleans as "true" or "false", and any other type is read as
  // numeric.
  if (type == IGRAPH_ATTRIBUTE_STRING) return VAS(&g, name, v);
  if (type == IGRAPH_ATTRIBUTE_BOOLEAN) return VAB(&g, name, v) ? "true" : "false";
  const double value = VAN(&g, name, v);
  // A NaN gives an empty label; %.15g prints 3.0 as "3" and 0.25 as "0.25".
  return std::isnan(value) ? std::string() : formatText("%.15g", value);
}

// Whether the attribute name of every vertex v reads as the number v + 1.
bool numbersVertices(const igraph_t& g, const char* name, int type) {
  // Only numeric or string attributes can number the vertices. A numeric value must equal v + 1
  // exactly, and a string must be exactly its decimal text, so "1", "2", "3" pass while "01" or
  // "1.0" fail. Ids 1, 3, 2 fail at v = 1.
  const igraph_integer_t n = igraph_vcount(&g);
  for (igraph_integer_t v = 0; v < n; ++v) {
    if (type == IGRAPH_ATTRIBUTE_NUMERIC) {
      if (VAN(&g, name, v) != double(v + 1)) return false;
    } else if (type != IGRAPH_ATTRIBUTE_STRING || std::to_string(v + 1) != VAS(&g, name, v)) {
      return false;
    }
  }
  return true;
}

// Per-edge direction: 1 arc, 0 edge, -1 not given.
int edgeDirection(const igraph_t& g, int type, igraph_integer_t e) {
  // Booleans map directly. A numeric NaN gives -1 and any other nonzero number gives 1. Strings
  // count only as "true", "1", "false" or "0". Every other case, including a missing attribute
  // (type -1), gives -1, which the caller treats as an arc.
  if (type == IGRAPH_ATTRIBUTE_BOOLEAN) return EAB(&g, "directed", e) ? 1 : 0;
  if (type == IGRAPH_ATTRIBUTE_NUMERIC) {
    const double value = EAN(&g, "directed", e);
    return std::isnan(value) ? -1 : value != 0;
  }
  if (type == IGRAPH_ATTRIBUTE_STRING) {
    const std::string_view text = EAS(&g, "directed", e);
    if (text == "true" || text == "1") return 1;
    if (text == "false" || text == "0") return 0;
  }
  return -1;
}

// Appends each name of list that is not in used; used may hold null entries, which match nothing.
// The prefix is added only on the first name, so calls for graph, vertex and edge build one text
// such as "Ignored attributes: vertex color, edge style".
void nameIgnored(std::string& warning, const char* kind, const AttributeList& list,
                 const std::vector<const char*>& used) {
  for (igraph_integer_t i = 0; i < igraph_strvector_size(&list.names); ++i) {
    const char* name = igraph_strvector_get(&list.names, i);
    bool isUsed = false;
    for (const char* u : used) isUsed = isUsed || (u && std::strcmp(u, name) == 0);
    if (isUsed) continue;
    warning += (warning.empty() ? "Ignored attributes: " : ", ") + std::string(kind) + " " + name;
  }
}
}  // namespace

IgraphNetworkReader::IgraphNetworkReader(std::FILE* file, std::string fileName, Format format)
    : file_(file), fileName_(std::move(fileName)), format_(format) {}

std::unique_ptr<Network> IgraphNetworkReader::read() {
  // The session is declared before the holder, so the holder is destroyed first, while the
  // session's error handler and attribute table are still in place for igraph_destroy.
  IgraphSession session;
  IgraphGraph holder;
  igraph_t& g = holder.graph;
  // When parsing fails, check throws before initialised is set, so the holder does not destroy a
  // graph that igraph did not build.
  session.check(
      format_ == Format::GRAPHML ? igraph_read_graph_graphml(&g, file_, 0) : igraph_read_graph_gml(&g, file_),
      fileName_);
  holder.initialised = true;
  const igraph_integer_t n = igraph_vcount(&g);
  const igraph_integer_t m = igraph_ecount(&g);
  if (n == 0) throwFileError(fileName_, 0, "The graph has no vertices.");
  // Counts must fit int, because vertex numbers, n + 1 and line ends are passed below as int.
  if (n >= INT32_MAX || m >= INT32_MAX) throwFileError(fileName_, 0, "The graph is too large.");

  AttributeList graphAttributes, vertexAttributes, edgeAttributes;
  session.check(
      igraph_cattribute_list(&g, &graphAttributes.names, &graphAttributes.types, &vertexAttributes.names,
                             &vertexAttributes.types, &edgeAttributes.names, &edgeAttributes.types),
      fileName_);

  // The label pool gets n + 1 entries because labels are assigned at vertex numbers 1..n.
  auto network = std::make_unique<Network>(static_cast<int>(n));
  network->labels = std::make_unique<StringPool>(static_cast<int>(n) + 1);
  const char* labelName = nullptr;
  // Takes the first of these names that exists with any type; typeOf returns -1 only for an absent
  // name.
  for (const char* name : {"label", "name", "id"}) {
    if (vertexAttributes.typeOf(name) < 0) continue;
    labelName = name;
    break;
  }
  if (labelName) {
    const int type = vertexAttributes.typeOf(labelName);
    // Only an "id" source is tested for numbering; "label" or "name" values that happen to read
    // 1..n still become labels. When the ids do number the vertices, no label is assigned and the
    // labels stay empty.
    const bool numbering = std::strcmp(labelName, "id") == 0 && numbersVertices(g, labelName, type);
    if (!numbering)
      for (igraph_integer_t v = 0; v < n; ++v)
        network->labels->assign(int(v + 1), format_ == Format::GML
                                                ? decodeGmlText(labelText(g, labelName, type, v))
                                                : labelText(g, labelName, type, v));
  }
  // A target vector and the value that stands in for NaN: 0 for coordinates and 1 for size.
  struct VertexValue {
    const char* name;
    VectorFloat* values;
    float missing;
  };
  // labelName may be null; "id" is listed so that it is never reported as ignored, even when
  // another attribute supplied the labels.
  std::vector<const char*> usedVertex = {labelName, "id"};
  for (const VertexValue& value :
       {VertexValue{"x", network->x.get(), 0.0f}, VertexValue{"y", network->y.get(), 0.0f},
        VertexValue{"z", network->z.get(), 0.0f}, VertexValue{"size", network->vertexSize.get(), 1.0f}}) {
    // A non-numeric "x", "y", "z" or "size" is not read, and nameIgnored reports it.
    if (!isNumeric(vertexAttributes.typeOf(value.name))) continue;
    usedVertex.push_back(value.name);
    for (igraph_integer_t v = 0; v < n; ++v) {
      const double number = VAN(&g, value.name, v);
      value.values->element(int(v + 1)) = std::isnan(number) ? value.missing : static_cast<float>(number);
    }
  }

  // Only a numeric "weight" is read; a missing attribute or a NaN value gives weight 1.0.
  const bool weighted = isNumeric(edgeAttributes.typeOf("weight"));
  const int directedType = edgeAttributes.typeOf("directed");
  const bool graphDirected = igraph_is_directed(&g);
  for (igraph_integer_t e = 0; e < m; ++e) {
    igraph_integer_t from = 0, to = 0;
    igraph_edge(&g, e, &from, &to);
    // In an undirected graph every line is an edge and "directed" is not read. In a directed graph
    // a line is an arc unless "directed" reads false, so direction -1 also makes an arc.
    const int direction = graphDirected ? edgeDirection(g, directedType, e) : 0;
    const bool arc = graphDirected && direction != 0;
    // Undirected ends are ordered so that from <= to: an igraph edge (4, 2) becomes the network
    // edge 3–5.
    if (!graphDirected && from > to) std::swap(from, to);
    double weight = weighted ? EAN(&g, "weight", e) : 1.0;
    if (std::isnan(weight)) weight = 1.0;
    network->appendLine(int(from + 1), int(to + 1), arc ? LINE_ARC : LINE_EDGE, 0, weight);
  }
  // Runs once, after every line has been appended and before the network is returned.
  network->linkAppendedLines();
  network->changed();

  nameIgnored(warning_, "graph", graphAttributes, {"multigraph"});  // parallel lines are kept anyway
  nameIgnored(warning_, "vertex", vertexAttributes, usedVertex);
  // "weight" counts as used only when it was read, and "directed" only in a directed graph that
  // has the attribute; in an undirected graph a "directed" attribute is reported as ignored.
  nameIgnored(
      warning_, "edge", edgeAttributes,
      {weighted ? "weight" : nullptr, graphDirected && directedType >= 0 ? "directed" : nullptr, "id"});
  return network;
}
