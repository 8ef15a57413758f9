#pragma once
#include <vector>

#include "handlers/layout/engine/CoarseLevel.h"

// Multilevel operations of the spring embedder on networks.

// Groups every unvisited vertex with its neighbours around a centre, breadth first,
// and joins two centres by one edge per path centre - neighbour - centre (a path is
// a triple of vertices, however many parallel lines join them).
CoarseLevel coarsen(Network& fine);

// Coarsens until a level has at most `limit` vertices; empty when the network has
// at most `limit` vertices. Stops early when a step no longer shrinks the network.
std::vector<CoarseLevel> buildPyramid(Network& network, int limit);

// Copies to every fine vertex the coordinates of its coarse vertex.
void prolong(CoarseLevel& level);

// Five in-place passes moving every fine vertex with lines to the mean of its
// lines' far ends; a vertex without lines keeps its position.
void smooth(CoarseLevel& level);
