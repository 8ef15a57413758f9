#pragma once
#include <vector>

#include "handlers/layout/engine/AdjacencyGraph.h"

// Pivot multidimensional scaling (Brandes and Pich): hop distances from up to
// pivotCount pivots, each the vertex farthest from those chosen before, are
// double-centred and projected on their leading dimensions principal axes. The
// layout follows the graph's distances and does not fold; vertices out of a pivot's
// reach count as one hop beyond its farthest vertex. Returns 3 floats per vertex (z
// is 0 when dimensions is 2), scaled to a mean edge length of 1 when there are edges;
// n must be at least 1.
std::vector<float> pivotMdsLayout(const AdjacencyGraph& graph, int dimensions, int pivotCount);
