#pragma once
#include <igraph.h>

#include <string>

// Calls into igraph without its default of aborting on errors: while an
// IgraphSession lives, igraph keeps the C attributes of graphs read or
// written, an error frees igraph's temporaries and its reason is kept for
// check(), and warnings are dropped. Sessions do not nest across threads.
class IgraphSession {
 public:
  IgraphSession();
  ~IgraphSession();
  IgraphSession(const IgraphSession&) = delete;
  IgraphSession& operator=(const IgraphSession&) = delete;

  // Throws ParserException "<file>: <igraph's reason>" unless code is success.
  void check(igraph_error_t code, const std::string& file) const;

 private:
  igraph_error_handler_t* oldErrors_;
  igraph_warning_handler_t* oldWarnings_;
  const igraph_attribute_table_t* oldAttributes_;
};

// A graph destroyed with its holder once igraph has initialised it.
struct IgraphGraph {
  IgraphGraph() = default;
  ~IgraphGraph() {
    if (initialised) igraph_destroy(&graph);
  }
  IgraphGraph(const IgraphGraph&) = delete;
  IgraphGraph& operator=(const IgraphGraph&) = delete;

  igraph_t graph;
  bool initialised = false;
};
