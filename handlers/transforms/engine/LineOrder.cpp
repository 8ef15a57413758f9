#include "handlers/transforms/engine/LineOrder.h"

#include <algorithm>
#include <cstdint>

namespace {
// What the order looks at besides the first endpoint, copied out of the pool
// so that the sort touches one contiguous array.
struct LineKey {
  int to;
  uint32_t kind;
  int relation;
  int index;
};

bool keyLess(const LineKey& a, const LineKey& b) {
  if (a.to != b.to) return a.to < b.to;
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.relation < b.relation;
}
}  // namespace

// A counting sort on the first endpoint, then a comparison sort of each
// endpoint's bucket, which is small in typical networks.
std::vector<int> sortedLineIndices(const Graph& graph) {
  std::vector<int> bucketStart(static_cast<size_t>(graph.vertexCount) + 2, 0);
  int count = 0;
  for (int index : graph.allLines()) {
    ++bucketStart[static_cast<size_t>(graph.line(index).from) + 1];
    ++count;
  }
  for (size_t v = 1; v < bucketStart.size(); ++v) bucketStart[v] += bucketStart[v - 1];

  std::vector<LineKey> keys(static_cast<size_t>(count));
  std::vector<int> fill(bucketStart.begin(), bucketStart.end() - 1);
  for (int index : graph.allLines()) {
    const Line& l = graph.line(index);
    keys[static_cast<size_t>(fill[static_cast<size_t>(l.from)]++)] = {l.to, l.kind, l.relation, index};
  }
  for (size_t v = 1; v + 1 < bucketStart.size(); ++v)
    std::sort(keys.begin() + bucketStart[v], keys.begin() + bucketStart[v + 1], keyLess);

  std::vector<int> order(static_cast<size_t>(count));
  for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
  return order;
}
