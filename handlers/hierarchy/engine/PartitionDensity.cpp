/*
 * Tags both ends of every edge with the edge's cluster and sorts them, so each cluster's ends sit
 * together in vertex order. It then counts each cluster's edges (half its ends) and distinct
 * vertices.
 */
#include "handlers/hierarchy/engine/PartitionDensity.h"

#include <algorithm>
#include <utility>
#include <vector>

double clusterDensityTerm(long long edges, long long vertices) {
  // Two vertices would make the denominator zero.
  if (vertices == 2) return 0.0;
  return double(edges * (edges - (vertices - 1))) / double((vertices - 1) * (vertices - 2));
}

double partitionDensity(const Partition& partition, const Graph& graph) {
  std::vector<std::pair<int, int>> clusterVertex;  // (cluster, vertex) per edge end
  int edgeTotal = 0;
  for (int line : graph.allLines(LINE_EDGE)) {
    const int cluster = partition[++edgeTotal];
    clusterVertex.emplace_back(cluster, graph.line(line).from);
    clusterVertex.emplace_back(cluster, graph.line(line).to);
  }
  std::sort(clusterVertex.begin(), clusterVertex.end());
  double sum = 0.0;
  for (size_t i = 0; i < clusterVertex.size();) {
    const int cluster = clusterVertex[i].first;
    long long ends = 0;
    long long vertices = 0;
    for (; i < clusterVertex.size() && clusterVertex[i].first == cluster; ++i) {
      ++ends;
      // The ends == 1 test keeps a cluster's first end from being compared with the previous
      // cluster. A triangle gives 6 ends, 3 edges and 3 vertices: 3 (3 - 2) / 2 = 1.5.
      if (ends == 1 || clusterVertex[i].second != clusterVertex[i - 1].second) ++vertices;
    }
    sum += clusterDensityTerm(ends / 2, vertices);
  }
  return sum * (2.0 / edgeTotal);
}
