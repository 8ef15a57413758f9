/*
 * Stores a graph as a pool of line records plus, for each vertex, a circular singly linked list of
 * incidence nodes in a second pool. vertices[v].head is the newest node of v, and its next is the
 * oldest, so a walk starting at head's next visits lines in the order they were added. addLine
 * links each line at once. A batch of appendLine calls followed by linkAppendedLines splices the
 * whole batch in and produces the same lists and node numbers. A head of 0 means an empty list.
 */
#include "model/Graph.h"

#include <vector>

#include "model/Exceptions.h"

Graph::Graph(int n) : Graph(NETWORK, n) {}

// A negative n skips allocating the vertex table.
Graph::Graph(int typeId, int n) : ZarnObject(typeId), lines(this), incidence(this) {
  if (n >= 0) {
    vertexCount = n;
    vertices.reset(new VertexEntry[static_cast<size_t>(n) + 1]);
    // Entries run from 0 to n, and each starts with head 0, an empty list.
    for (int i = 0; i <= n; ++i) vertices[i] = {i, 0};
  }
}

Graph::~Graph() = default;

void Graph::setVertexCount(int n) {
  vertexCount = n;
  // Existing incidence lists are dropped; the line and incidence pools are left untouched.
  vertices.reset(new VertexEntry[static_cast<size_t>(n) + 1]);
  for (int i = 0; i <= n; ++i) vertices[i] = {i, 0};
}

ZarnObject* Graph::clone() const {
  auto* copy = new Graph(vertexCount);
  copyTopologyTo(*copy);
  return copy;
}

void Graph::copyTopologyTo(Graph& copy) const {
  copy.twoMode = twoMode;
  copy.firstModeCount = firstModeCount;
  // The copy's own vertex count is used, which is the source's when the copy comes from clone.
  copy.secondModeCount = copy.vertexCount - firstModeCount;
  // Lines are re-added in index order, so the copy's lists keep the same order.
  for (int i = 1; i <= lines.last(); ++i) {
    const Line& l = lines.record(i);
    copy.addLine(l.from, l.to, l.kind, l.relation, l.weight);
  }
}

int Graph::addLine(int from, int to, uint32_t kind, int relation, double weight) {
  const int index = appendLine(from, to, kind, relation, weight);
  // Any pending batch from appendLine must be linked before addLine, because this reset leaves it
  // out of linkAppendedLines.
  firstUnlinked_ = 0;
  link(index, from);
  link(index, to);
  return index;
}

int Graph::appendLine(int from, int to, uint32_t kind, int relation, double weight) {
  int index = lines.allocate();
  Line& l = lines.record(index);
  l.from = from;
  l.to = to;
  l.kind = kind;
  l.relation = relation;
  l.weight = weight;
  ++lineCount;
  // kindCount is indexed by the low two bits, so kind 6 is counted in slot 2.
  ++kindCount[kind & 3];
  if (firstUnlinked_ == 0) firstUnlinked_ = index;
  return index;
}

void Graph::linkAppendedLines() {
  if (firstUnlinked_ == 0) return;
  const int first = firstUnlinked_;
  const int last = lines.last();
  firstUnlinked_ = 0;
  // Node of end j (0 from, 1 to) of line k, allocated in the order link would.
  const int64_t base = incidence.last() + 1;
  auto nodeOf = [&](int k, int j) { return static_cast<uint32_t>(base + 2 * int64_t(k - first) + j); };
  for (int k = first; k <= last; ++k) {
    incidence.record(incidence.allocate()).line = k;
    incidence.record(incidence.allocate()).line = k;
  }
  // Backwards, each node's successor is the next node of its vertex: the one
  // seen just before. Each vertex ends with its oldest and newest new node
  // (kept side by side: one memory access per node).
  struct NewNodes {
    uint32_t oldest = 0;
    uint32_t newest = 0;
  };
  // One entry per vertex number from 0 to vertexCount, so every from and to must be in that range.
  std::vector<NewNodes> fresh(static_cast<size_t>(vertexCount) + 1);
  for (int k = last; k >= first; --k) {
    const Line& l = lines.record(k);
    for (int j = 1; j >= 0; --j) {
      NewNodes& f = fresh[j ? l.to : l.from];
      const uint32_t e = nodeOf(k, j);
      // The first node seen for a vertex is its newest, and it gets next 0, which the splice
      // fixes. For a loop, the to end is seen first, so the from end points to it, as sequential
      // linking would make it.
      incidence.record(static_cast<int>(e)).next = f.oldest;
      if (f.newest == 0) f.newest = e;
      f.oldest = e;
    }
  }
  // Splice the new nodes in after each vertex's old newest node.
  for (int v = 1; v <= vertexCount; ++v) {
    const NewNodes& f = fresh[v];
    // Vertices without new lines keep their lists as they were.
    if (f.oldest == 0) continue;
    VertexEdge& newest = incidence.record(static_cast<int>(f.newest));
    const uint32_t head = vertices[v].head;
    if (head == 0) {
      // For a vertex with no earlier list, the new chain is closed into a circle.
      newest.next = f.oldest;
    } else {
      VertexEdge& oldHead = incidence.record(static_cast<int>(head));
      newest.next = oldHead.next;
      oldHead.next = f.oldest;
    }
    vertices[v].head = f.newest;
  }
}

void Graph::link(int lineIndex, int v) {
  uint32_t e = static_cast<uint32_t>(incidence.allocate());
  VertexEdge& node = incidence.record(static_cast<int>(e));
  node.line = lineIndex;
  uint32_t head = vertices[v].head;
  if (head == 0) {
    // A single node points to itself, closing the circle.
    node.next = e;
  } else {
    VertexEdge& headNode = incidence.record(static_cast<int>(head));
    node.next = headNode.next;
    headNode.next = e;
  }
  vertices[v].head = e;
}

int Graph::opposite(int lineIndex, int v) const {
  const Line& l = lines.record(lineIndex);
  if (l.from == v) return l.to;
  if (l.to == v) return l.from;
  // Reached only when the line does not touch v; for a loop, v is returned.
  throw ZarnException(L"Network::opposite: Illegal line - not containing the vertex.");
}

int Graph::loopCount() const {
  int count = 0;
  for (int i : allLines())
    if (lines.record(i).from == lines.record(i).to) ++count;
  return count;
}

int Graph::compare(const SimpleStructPool<Line>& pool, int a, int b) const {
  const Line& x = pool.record(a);
  const Line& y = pool.record(b);
  // The sign is reversed: 1 means a sorts before b, so from 2 against from 5 gives 1.
  if (x.from != y.from) return x.from < y.from ? 1 : -1;
  if (x.to != y.to) return x.to < y.to ? 1 : -1;
  if (x.kind != y.kind) return x.kind < y.kind ? 1 : -1;
  if (x.relation != y.relation) return x.relation < y.relation ? 1 : -1;
  // Weight is not compared, so lines differing only in weight compare equal.
  return 0;
}

void Graph::swap(SimpleStructPool<Line>& pool, int a, int b) {
  // Whole records are swapped, weight included.
  std::swap(pool.record(a), pool.record(b));
}
