#pragma once
#include <memory>

#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"

// What line removal takes out of a network (the OPTION of "Remove lines").
enum RemovalOption {
  REMOVE_EDGES = 0,
  REMOVE_ARCS = 1,
  REMOVE_MULTIPLE_LINES = 2,  // merged by a MergeRule
  REMOVE_LOOPS = 3,
};

bool isRemovalOption(int option);

// A copy of `source` (vertices with their labels, coordinates and sizes, and
// the two-mode description) without the lines that `option` removes; kept lines
// are copied in line order, merged lines in sorted order. Requires
// isRemovalOption(option), and isMergeRule(mergeRule) for
// REMOVE_MULTIPLE_LINES; the source must outlive the work.
class LineRemoval : public PhasedWork {
 public:
  LineRemoval(const Network& source, int option, int mergeRule);

  // The clean network, once the work is done.
  std::unique_ptr<Network> takeResult() { return std::move(clean_); }

 private:
  const Network& source_;
  std::unique_ptr<Network> clean_;
  std::unique_ptr<LineMerger> merger_;
};

// The result of a LineRemoval run to its end.
std::unique_ptr<Network> removeFromNetwork(const Network& source, int option, int mergeRule);
