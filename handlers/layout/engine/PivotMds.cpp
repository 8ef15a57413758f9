/*
 * Lays a graph out by pivot multidimensional scaling. Breadth-first searches from k pivots fill an
 * n x k matrix of squared hop distances, and the matrix is then double-centred. Power iteration
 * finds the leading eigenvectors of its k x k Gram matrix. Each vertex's coordinates are its row
 * projected on those vectors, divided at the end by the mean edge length.
 */
#include "handlers/layout/engine/PivotMds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The count is fixed, with no convergence test, so the result is the same on every run.
constexpr int kPowerIterations = 200;

// Hop distances from source; unreachable vertices get one more than the largest.
std::vector<double> hopDistances(const AdjacencyGraph& graph, int source) {
  std::vector<int> hops(static_cast<size_t>(graph.n), -1);
  std::vector<int> queue{source};
  hops[source] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const int v = queue[head];
    for (const int* w = graph.begin(v); w != graph.end(v); ++w)
      if (hops[*w] < 0) {
        hops[*w] = hops[v] + 1;
        queue.push_back(*w);
      }
  }
  // Breadth-first order never decreases in hops, so the last queued vertex is the farthest
  // reachable one. With it at 4 hops, unreachable vertices get 5.
  const int beyond = hops[queue.back()] + 1;
  std::vector<double> distances(static_cast<size_t>(graph.n));
  for (int v = 0; v < graph.n; ++v) distances[v] = hops[v] < 0 ? beyond : hops[v];
  return distances;
}

// Removes from v its parts along the orthonormal axes and scales it to length 1
// (a zero vector stays zero).
void orthonormalise(std::vector<double>& v, const std::vector<std::vector<double>>& axes) {
  // The axes are unit length and mutually orthogonal, so one pass removes every component along
  // them.
  for (const auto& u : axes) {
    double dot = 0;
    for (size_t j = 0; j < v.size(); ++j) dot += u[j] * v[j];
    for (size_t j = 0; j < v.size(); ++j) v[j] -= dot * u[j];
  }
  double norm = 0;
  for (double x : v) norm += x * x;
  norm = std::sqrt(norm);
  if (norm > 0)
    for (double& x : v) x /= norm;
}

// Unit vector of the largest eigenvalue of the symmetric k x k matrix b orthogonal
// to the given axes, by power iteration from a fixed start.
std::vector<double> leadingEigenvector(const std::vector<double>& b, int k,
                                       const std::vector<std::vector<double>>& axes) {
  std::vector<double> v(static_cast<size_t>(k)), next(static_cast<size_t>(k));
  // The start depends on how many axes are already found. The sine keeps every entry between 0.5
  // and 1.5, so the start is never zero.
  for (int j = 0; j < k; ++j) v[j] = 1.0 + 0.5 * std::sin(1.0 + j * (1.0 + static_cast<double>(axes.size())));
  for (int iteration = 0; iteration < kPowerIterations; ++iteration) {
    // Re-orthogonalising at each step stops rounding from pulling the vector back toward an
    // earlier axis. b is a Gram matrix, so none of its eigenvalues is negative and the one of
    // largest magnitude is the largest.
    orthonormalise(v, axes);
    for (int i = 0; i < k; ++i) {
      double sum = 0;
      for (int j = 0; j < k; ++j) sum += b[static_cast<size_t>(i) * k + j] * v[j];
      next[i] = sum;
    }
    std::swap(v, next);
  }
  orthonormalise(v, axes);
  return v;
}

}  // namespace

std::vector<float> pivotMdsLayout(const AdjacencyGraph& graph, int dimensions, int pivotCount) {
  const int n = graph.n;
  // k is at least 1 and, when n is at least 1, at most n.
  const int k = std::max(1, std::min(n, pivotCount));
  // Column p of c holds the squared distances from pivot p, then their double centring.
  std::vector<double> c(static_cast<size_t>(n) * k);
  std::vector<double> nearest(static_cast<size_t>(n), std::numeric_limits<double>::infinity());
  // The first pivot is vertex 0. Each next one is the vertex farthest from its nearest chosen
  // pivot, ties going to the lowest index. Chosen pivots sit at distance 0 and are not picked
  // again while any vertex is farther away.
  int pivot = 0;
  for (int p = 0; p < k; ++p) {
    const std::vector<double> distances = hopDistances(graph, pivot);
    for (int v = 0; v < n; ++v) {
      c[static_cast<size_t>(v) * k + p] = distances[v] * distances[v];
      nearest[v] = std::min(nearest[v], distances[v]);
    }
    pivot = static_cast<int>(std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
  }
  std::vector<double> rowMean(static_cast<size_t>(n), 0.0), columnMean(static_cast<size_t>(k), 0.0);
  double mean = 0;
  for (int v = 0; v < n; ++v)
    for (int p = 0; p < k; ++p) {
      const double x = c[static_cast<size_t>(v) * k + p];
      rowMean[v] += x / k;
      columnMean[p] += x / n;
      mean += x / (static_cast<double>(n) * k);
    }
  for (int v = 0; v < n; ++v)
    for (int p = 0; p < k; ++p) {
      double& x = c[static_cast<size_t>(v) * k + p];
      // Subtracts the row and column means, adds back the overall mean, then scales by -0.5.
      x = -0.5 * (x - rowMean[v] - columnMean[p] + mean);
    }
  std::vector<double> b(static_cast<size_t>(k) * k, 0.0);
  // b = C^T C, summed one row of C at a time.
  for (int v = 0; v < n; ++v) {
    const double* row = &c[static_cast<size_t>(v) * k];
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k; ++j) b[static_cast<size_t>(i) * k + j] += row[i] * row[j];
  }
  std::vector<std::vector<double>> axes;
  for (int a = 0; a < dimensions; ++a) axes.push_back(leadingEigenvector(b, k, axes));
  std::vector<float> positions(3 * static_cast<size_t>(n), 0.0f);
  for (int v = 0; v < n; ++v)
    for (int a = 0; a < dimensions; ++a) {
      double x = 0;
      for (int p = 0; p < k; ++p) x += c[static_cast<size_t>(v) * k + p] * axes[a][p];
      // There are three floats per vertex for any dimensions; with 2, the z slot keeps its 0.
      positions[3 * static_cast<size_t>(v) + a] = static_cast<float>(x);
    }
  const double length = meanEdgeLength(graph, positions.data());
  // Positions stay unscaled when meanEdgeLength returns 0 or less.
  if (length > 0)
    for (float& x : positions) x = static_cast<float>(x / length);
  return positions;
}
