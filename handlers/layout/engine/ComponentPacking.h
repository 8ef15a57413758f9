#pragma once
#include "handlers/layout/engine/AdjacencyGraph.h"

// Moves the connected components of a laid-out graph side by side, so that
// small components do not end far from the rest: each component keeps its
// shape inside its bounding box (x, y), and the boxes are packed in rows,
// tallest first, gap apart, the rows about as wide as the square root of the
// boxes' summed area; each component's z is centred on 0. positions holds 3
// floats per vertex. A connected graph is left as it is.
void packComponents(const AdjacencyGraph& graph, float* positions, float gap);
