#pragma once
#include <memory>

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
// the two-mode description) without the lines that `option` removes; kept lines are copied
// in line order, merged lines in sorted order. Requires isRemovalOption(option),
// and isMergeRule(mergeRule) for REMOVE_MULTIPLE_LINES.
std::unique_ptr<Network> removeFromNetwork(const Network& source, int option, int mergeRule);
