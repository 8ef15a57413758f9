/*
 * Builds an igraph graph from a Network and lets igraph write it as GraphML or GML, inside an
 * IgraphSession. write() collects the line indices in allLines order, so igraph edge e is always
 * lines[e]. It then creates the graph from a flat list of 0-based end pairs, attaches the vertex
 * attributes label, x, y, z and size, and the edge attributes weight and, for mixed networks,
 * directed. The file is opened only after all of that, then igraph writes it. Every igraph status
 * goes through the local check lambda, which rethrows a ZarnException from the session as a
 * NETWriterException.
 */
#include "io/IgraphNetworkWriter.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "io/GmlText.h"
#include "io/IgraphCalls.h"
#include "io/ReadFile.h"
#include "model/Exceptions.h"

namespace {
// An igraph container freed with its holder.
template <typename T, void (*destroy)(T*)>
struct Owned {
  // The value is destroyed when the holder leaves scope; each holder below is initialised on the
  // line after its declaration.
  ~Owned() { destroy(&value); }
  T value;
};
using IgraphReals = Owned<igraph_vector_t, igraph_vector_destroy>;
using IgraphInts = Owned<igraph_vector_int_t, igraph_vector_int_destroy>;
using IgraphBools = Owned<igraph_vector_bool_t, igraph_vector_bool_destroy>;
using IgraphStrings = Owned<igraph_strvector_t, igraph_strvector_destroy>;

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
  throw NETWriterException("Cannot write " + path + ": " + reason);
}
}  // namespace

void IgraphNetworkWriter::write(const std::string& path, const Network& network, Format format) {
  IgraphSession session;
  auto check = [&](igraph_error_t code) {
    try {
      session.check(code, path);
    } catch (const ZarnException& e) {
      cannotWrite(path, e.what());
    }
  };
  const int n = network.vertexCount;
  std::vector<int> lines;
  bool arcs = false, edges = false;
  // A line whose kind lacks the LINE_ARC bit counts as an edge; the two flags decide whether the
  // graph is directed and whether "directed" is written.
  for (int k : network.allLines()) {
    lines.push_back(k);
    (network.line(k).kind & LINE_ARC ? arcs : edges) = true;
  }
  const igraph_integer_t m = static_cast<igraph_integer_t>(lines.size());

  IgraphInts ends;
  // Two entries per line, (from - 1, to - 1), so edge e occupies indices 2e and 2e + 1.
  check(igraph_vector_int_init(&ends.value, 2 * m));
  for (igraph_integer_t e = 0; e < m; ++e) {
    const Line& line = network.line(lines[size_t(e)]);
    VECTOR(ends.value)[2 * e] = line.from - 1;
    VECTOR(ends.value)[2 * e + 1] = line.to - 1;
  }
  IgraphGraph holder;
  igraph_t& g = holder.graph;
  // The vertex count is passed so that vertices without lines are kept. The graph is directed as
  // soon as any arc exists, which makes the network's edges directed igraph edges marked by
  // "directed".
  check(igraph_create(&g, &ends.value, n, arcs));
  holder.initialised = true;

  IgraphStrings labels;
  check(igraph_strvector_init(&labels.value, n));
  for (int v = 1; v <= n; ++v) {
    const char* label = network.labels ? network.vertexLabel(v) : "";
    // A missing or empty label is written as the vertex number: unlabeled vertex 7 gets "7". For
    // GML the text is encoded before it is stored.
    const std::string text = *label ? label : std::to_string(v);
    check(igraph_strvector_set(&labels.value, v - 1,
                               (format == Format::GML ? encodeGmlText(text) : text).c_str()));
  }
  check(SETVASV(&g, "label", &labels.value));
  const std::pair<const char*, const VectorFloat*> vertexValues[] = {{"x", network.x.get()},
                                                                     {"y", network.y.get()},
                                                                     {"z", network.z.get()},
                                                                     {"size", network.vertexSize.get()}};
  for (const auto& [name, values] : vertexValues) {
    // Absent vectors are skipped; network vertex v goes to index v - 1.
    if (!values) continue;
    IgraphReals numbers;
    check(igraph_vector_init(&numbers.value, n));
    for (int v = 1; v <= n; ++v) VECTOR(numbers.value)[v - 1] = values->element(v);
    check(SETVANV(&g, name, &numbers.value));
  }
  IgraphReals weights;
  // Weights are always written, one per line, in the same order as ends.
  check(igraph_vector_init(&weights.value, m));
  for (igraph_integer_t e = 0; e < m; ++e) VECTOR(weights.value)[e] = network.line(lines[size_t(e)]).weight;
  check(SETEANV(&g, "weight", &weights.value));
  if (arcs && edges) {
    IgraphBools directed;
    check(igraph_vector_bool_init(&directed.value, m));
    for (igraph_integer_t e = 0; e < m; ++e)
      VECTOR(directed.value)[e] = (network.line(lines[size_t(e)]).kind & LINE_ARC) != 0;
    check(SETEABV(&g, "directed", &directed.value));
  }

  // Opening only here means that an igraph failure above leaves no file behind; "wb" truncates an
  // existing file.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) cannotWrite(path, std::strerror(errno));
  const ReadFile closer(file);
  if (format == Format::GRAPHML) {
    check(igraph_write_graph_graphml(&g, file, true));
  } else {
    // networkx reads parallel lines of a GML file only from a multigraph.
    check(SETGAN(&g, "multigraph", 1));
    IgraphReals ids;
    // The range end is exclusive, so n = 3 gives the ids 1, 2, 3.
    check(igraph_vector_init_range(&ids.value, 1, n + 1));
    // The labels are encoded already; igraph adds &quot; for '"'.
    check(igraph_write_graph_gml(&g, file, IGRAPH_WRITE_GML_ENCODE_ONLY_QUOT_SW, &ids.value, "net.Zarnex"));
  }
  // The flush is checked so that an error in writing buffered output is reported as a failure.
  if (std::fflush(file) != 0 || std::ferror(file)) cannotWrite(path, std::strerror(errno));
}
