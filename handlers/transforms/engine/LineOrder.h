#pragma once
#include <vector>

#include "model/Graph.h"

// Indices of the graph's lines (removed lines skipped) in ascending order of
// (from, to, kind, relation), the order of Graph::compare. The order of equal
// lines is not specified. Requires 1 <= from <= vertexCount for every line.
std::vector<int> sortedLineIndices(const Graph& graph);
