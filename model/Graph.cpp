#include "model/Graph.h"

#include "model/Exceptions.h"

Graph::Graph(int n) : Graph(NETWORK, n) {}

Graph::Graph(int typeId, int n) : ZarnObject(typeId), lines(this), incidence(this) {
  if (n >= 0) {
    vertexCount = n;
    vertices.reset(new VertexEntry[static_cast<size_t>(n) + 1]);
    for (int i = 0; i <= n; ++i) vertices[i] = {i, 0};
  }
}

Graph::~Graph() = default;

void Graph::setVertexCount(int n) {
  vertexCount = n;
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
  copy.secondModeCount = copy.vertexCount - firstModeCount;
  for (int i = 1; i <= lines.last(); ++i) {
    const Line& l = lines.record(i);
    copy.addLine(l.from, l.to, l.kind, l.relation, l.weight);
  }
}

int Graph::addLine(int from, int to, uint32_t kind, int relation, double weight) {
  int index = lines.allocate();
  Line& l = lines.record(index);
  l.from = from;
  l.to = to;
  l.kind = kind;
  l.relation = relation;
  l.weight = weight;
  ++lineCount;
  ++kindCount[kind & 3];
  lastLine = index;
  if (firstLine == 0) firstLine = index;
  link(index, from);
  link(index, to);
  return index;
}

void Graph::link(int lineIndex, int v) {
  uint32_t e = static_cast<uint32_t>(incidence.allocate());
  VertexEdge& node = incidence.record(static_cast<int>(e));
  node.line = lineIndex;
  uint32_t head = vertices[v].head;
  if (head == 0) {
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
  if (x.from != y.from) return x.from < y.from ? 1 : -1;
  if (x.to != y.to) return x.to < y.to ? 1 : -1;
  if (x.kind != y.kind) return x.kind < y.kind ? 1 : -1;
  if (x.relation != y.relation) return x.relation < y.relation ? 1 : -1;
  return 0;
}

void Graph::swap(SimpleStructPool<Line>& pool, int a, int b) {
  std::swap(pool.record(a), pool.record(b));
}
