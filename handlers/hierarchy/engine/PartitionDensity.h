#pragma once
#include "model/Graph.h"
#include "model/TypedVectors.h"

// Partition density of link communities (Ahn, Bagrow, Lehmann, Nature 2010):
// D = 2/M * sum over clusters c of m_c (m_c - (n_c - 1)) / ((n_c - 1)(n_c - 2)),
// with m_c the edges and n_c the vertices of cluster c, M the edge count;
// clusters of exactly two vertices add nothing.

// The term of one cluster with the given edge and vertex counts.
double clusterDensityTerm(long long edges, long long vertices);

// Density of a partition of the edges: entry k is the cluster of the k-th edge
// in line order. Sums the terms in ascending cluster number. Throws
// VectorException when the graph has more edges than the partition entries.
double partitionDensity(const Partition& partition, const Graph& graph);
