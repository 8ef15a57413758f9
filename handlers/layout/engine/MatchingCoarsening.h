#pragma once
#include <vector>

#include "handlers/layout/engine/AdjacencyGraph.h"

// One level of the pyramid of the electrical layout: the coarse graph and, per
// vertex of the finer graph, the coarse vertex it belongs to.
struct MatchingLevel {
  AdjacencyGraph coarse;
  std::vector<int> coarseOf;
};

// Pairs every vertex with an unpaired neighbour of least degree (vertices taken in a
// fixed random order, leaves first); a vertex left without a partner joins the smallest group among
// its neighbours', so the leaves of a star fold into their hub. Isolated vertices
// stay alone.
MatchingLevel coarsenByMatching(const AdjacencyGraph& fine);

// Coarsens until a level has at most `limit` vertices, or a step keeps more than
// four fifths of them: networks of many small components stop there instead of
// shrinking every component to a point. The first level coarsens `graph`.
std::vector<MatchingLevel> buildMatchingPyramid(const AdjacencyGraph& graph, int limit);
