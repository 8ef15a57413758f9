#pragma once
#include <cstdint>
#include <memory>

#include "model/NetworkRecords.h"
#include "model/SimpleStructPool.h"
#include "model/ZarnObject.h"

// Incidence filters of Graph::incidentLines.
enum IncidenceFilter {
  ALL_LINES = 0,
  IN_LINES = 1,     // edges, and arcs into v
  OUT_LINES = 2,    // edges, and arcs out of v
  IN_ARCS = 3,
  OUT_ARCS = 4,
  EDGES_ONLY = 5,
};

// Vertices 1..n and lines in block pools. Each vertex has a circular list of
// incidence nodes whose head is the newest node; walking from head->next
// visits lines in the order they were linked. A loop is linked twice.
class Graph : public ZarnObject,
              public SimpleStructPoolUser<Line>,
              public SimpleStructPoolUser<VertexEdge> {
 public:
  struct VertexEntry {
    int number;
    uint32_t head;
  };

  // n >= 0 creates n vertices; n < 0 leaves the graph without a vertex table.
  explicit Graph(int n = -1);
  ~Graph() override;

  ZarnObject* createEmpty() const override { return new Graph(); }
  ZarnObject* clone() const override;
  int size() const override { return vertexCount; }

  virtual void setVertexCount(int n);
  // Notification after the network has been read from a file.
  virtual void changed() {}

  // Adds a line; callers pass 1 <= from, to <= n and kind 1 or 2. Returns its index.
  int addLine(int from, int to, uint32_t kind, int relation, double weight);
  // Bulk form of addLine for builders: appendLine stores a line as addLine does
  // but leaves it out of the incidence lists; linkAppendedLines then links all
  // appended lines at once, giving exactly the state that addLine calls in the
  // same order would have given. Linking in one pass walks the incidence pool
  // in order instead of jumping to each vertex's newest node, which is what
  // makes addLine slow on large graphs. No other operation may run between the
  // first appendLine and linkAppendedLines.
  int appendLine(int from, int to, uint32_t kind, int relation, double weight);
  void linkAppendedLines();

  Line& line(int index) { return lines.record(index); }
  const Line& line(int index) const { return lines.record(index); }

  // Throws ZarnException when the line does not contain v; a loop gives v.
  int opposite(int line, int v) const;
  int loopCount() const;
  int arcCount() const { return kindCount[1]; }
  int edgeCount() const { return kindCount[2]; }

  class IncidenceRange;
  class LineRange;
  IncidenceRange incidentLines(int v, int filter = ALL_LINES) const;
  LineRange allLines(int kindFilter = 0) const;
  // The lines allLines(kindFilter) gives whose index lies in first..last.
  LineRange linesBetween(int first, int last, int kindFilter = 0) const;

  int compare(const SimpleStructPool<Line>& pool, int a, int b) const override;
  void swap(SimpleStructPool<Line>& pool, int a, int b) override;
  using SimpleStructPoolUser<VertexEdge>::compare;
  using SimpleStructPoolUser<VertexEdge>::swap;

  SimpleStructPool<Line> lines;
  int vertexCount = 0;
  int firstModeCount = 0;
  int secondModeCount = 0;
  bool twoMode = false;
  std::unique_ptr<VertexEntry[]> vertices;
  SimpleStructPool<VertexEdge> incidence;
  int lineCount = 0;
  int kindCount[3] = {0, 0, 0};

 protected:
  explicit Graph(ObjectType typeId, int n);
  void copyTopologyTo(Graph& copy) const;

 private:
  void link(int lineIndex, int v);

  int firstUnlinked_ = 0;  // first line stored by appendLine and not yet linked; 0 when none
};

// True when line passes the incidence filter as seen from vertex v.
inline bool passesIncidenceFilter(const Line& l, int v, int filter) {
  if (l.kind & LINE_REMOVED) return false;
  const bool edge = (l.kind & LINE_EDGE) != 0;
  const bool arc = (l.kind & LINE_ARC) != 0;
  switch (filter) {
    case ALL_LINES: return true;
    case IN_LINES: return edge || (arc && l.to == v);
    case OUT_LINES: return edge || (arc && l.from == v);
    case IN_ARCS: return arc && l.to == v;
    case OUT_ARCS: return arc && l.from == v;
    case EDGES_ONLY: return edge;
    default: return false;
  }
}

class Graph::IncidenceRange {
 public:
  class iterator {
   public:
    iterator(const Graph* g, int v, int filter, uint32_t node, uint32_t start)
        : g_(g), v_(v), filter_(filter), node_(node), start_(start) {
      skip();
    }
    int operator*() const { return g_->incidence.record(node_).line; }
    iterator& operator++() {
      advance();
      skip();
      return *this;
    }
    bool operator!=(const iterator& o) const { return node_ != o.node_; }
    bool operator==(const iterator& o) const { return node_ == o.node_; }

   private:
    void advance() {
      uint32_t next = g_->incidence.record(node_).next;
      node_ = next == start_ ? 0 : next;
    }
    void skip() {
      while (node_ != 0 &&
             !passesIncidenceFilter(g_->lines.record(g_->incidence.record(node_).line), v_, filter_))
        advance();
    }
    const Graph* g_;
    int v_;
    int filter_;
    uint32_t node_;
    uint32_t start_;
  };

  IncidenceRange(const Graph* g, int v, int filter) : g_(g), v_(v), filter_(filter) {
    uint32_t head = g->vertices[v].head;
    start_ = head == 0 ? 0 : g->incidence.record(head).next;
  }
  iterator begin() const { return iterator(g_, v_, filter_, start_, start_); }
  iterator end() const { return iterator(g_, v_, filter_, 0, start_); }

 private:
  const Graph* g_;
  int v_;
  int filter_;
  uint32_t start_ = 0;
};

class Graph::LineRange {
 public:
  class iterator {
   public:
    iterator(const Graph* g, int index, int last, int kindFilter)
        : g_(g), index_(index), last_(last), kindFilter_(kindFilter) {
      skip();
    }
    int operator*() const { return index_; }
    iterator& operator++() {
      ++index_;
      skip();
      return *this;
    }
    bool operator!=(const iterator& o) const { return index_ != o.index_; }
    bool operator==(const iterator& o) const { return index_ == o.index_; }

   private:
    void skip() {
      while (index_ <= last_) {
        const Line& l = g_->lines.record(index_);
        if (!(l.kind & LINE_REMOVED) && (kindFilter_ == 0 || (l.kind & 3u) == uint32_t(kindFilter_)))
          break;
        ++index_;
      }
    }
    const Graph* g_;
    int index_;
    int last_;
    int kindFilter_;
  };

  LineRange(const Graph* g, int first, int last, int kindFilter)
      : g_(g), first_(first), last_(last), kindFilter_(kindFilter) {}
  iterator begin() const { return iterator(g_, first_, last_, kindFilter_); }
  iterator end() const { return iterator(g_, last_ + 1, last_, kindFilter_); }

 private:
  const Graph* g_;
  int first_;
  int last_;
  int kindFilter_;
};

inline Graph::IncidenceRange Graph::incidentLines(int v, int filter) const {
  return IncidenceRange(this, v, filter);
}

inline Graph::LineRange Graph::allLines(int kindFilter) const {
  return LineRange(this, 1, lines.last(), kindFilter);
}

inline Graph::LineRange Graph::linesBetween(int first, int last, int kindFilter) const {
  return LineRange(this, first, last, kindFilter);
}
