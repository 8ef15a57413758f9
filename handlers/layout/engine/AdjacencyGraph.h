#pragma once
#include <utility>
#include <vector>

class Network;

// Simple undirected graph over vertices 0..n-1 in compressed rows: the neighbours
// of v are neighbours[offsets[v]] .. neighbours[offsets[v + 1] - 1], ascending,
// without loops or repeats.
struct AdjacencyGraph {
  int n = 0;
  std::vector<int> offsets{0};
  std::vector<int> neighbours;

  int degree(int v) const { return offsets[v + 1] - offsets[v]; }
  const int* begin(int v) const { return neighbours.data() + offsets[v]; }
  const int* end(int v) const { return neighbours.data() + offsets[v + 1]; }
};

// The graph of n vertices with the given pairs as edges (both directions are added;
// loops and repeats are dropped).
AdjacencyGraph adjacencyFromPairs(int n, const std::vector<std::pair<int, int>>& pairs);
// Every line of the network, arcs included, as an edge between vertices v - 1.
AdjacencyGraph adjacencyOf(const Network& network);
// Mean length of the edges of graph laid out at positions (3 floats per vertex);
// 0 without edges.
double meanEdgeLength(const AdjacencyGraph& graph, const float* positions);
// The graph with vertex order[s] renamed s; order is a permutation of 0..n-1.
AdjacencyGraph renumbered(const AdjacencyGraph& graph, const std::vector<int>& order);
