#pragma once
#include <cstdint>
#include <vector>

#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Graph.h"

// Puts the graph's lines (removed lines skipped) in ascending order of (from,
// to, kind, relation), the order of Graph::compare, as phases of a work: a
// counting sort on the first endpoint, then a comparison sort of each
// endpoint's bucket, which is small in typical networks. The order of equal
// lines is not specified. Requires 1 <= from <= vertexCount for every line;
// the graph and the sorter must outlive the work.
class LineSorter {
 public:
  LineSorter(const Graph& graph, PhasedWork& work);
  LineSorter(const LineSorter&) = delete;
  LineSorter& operator=(const LineSorter&) = delete;

  // The line indices in order, once the sorter's phases are done.
  const std::vector<int>& order() const { return order_; }
  std::vector<int> takeOrder() { return std::move(order_); }

 private:
  // What the order looks at besides the first endpoint, copied out of the pool
  // so that the sort touches one contiguous array.
  struct LineKey {
    int to;
    uint32_t kind;
    int relation;
    int index;
  };
  static bool keyLess(const LineKey& a, const LineKey& b);

  const Graph& graph_;
  std::vector<int> bucketStart_;  // the first key of each first endpoint, then the key count
  std::vector<int> fill_;         // the next free key of each first endpoint
  std::vector<LineKey> keys_;
  size_t sortedBuckets_ = 1;  // the first endpoint whose bucket is not sorted yet
  std::vector<int> order_;
};

// The order of a LineSorter run to its end.
std::vector<int> sortedLineIndices(const Graph& graph);
