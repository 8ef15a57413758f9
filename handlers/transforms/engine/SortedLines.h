#pragma once
#include <memory>

#include "handlers/transforms/engine/LineOrder.h"
#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"

// A copy of `source` (vertices with their labels, coordinates and sizes, and
// the two-mode description) whose lines are added in ascending, or descending,
// order of (from, to, kind, relation). The source must outlive the work.
class SortedLines : public PhasedWork {
 public:
  SortedLines(const Network& source, bool descending);

  // The sorted copy, once the work is done.
  std::unique_ptr<Network> takeResult() { return std::move(sorted_); }

 private:
  const Network& source_;
  std::unique_ptr<Network> sorted_;
  LineSorter sorter_;
};

// The result of a SortedLines run to its end.
std::unique_ptr<Network> sortedLinesCopy(const Network& source, bool descending);
