// Times line removal with merging of repeated lines (sum of values) and the
// ascending line sort on a network of 10,000,000 edges with many repeats, and
// prints seconds and input lines per second. Every edge is stored with its
// lower end first, so that the merge groups the same lines as an undirected
// simplify. The edge list is written for the peer (bench/transforms_peer.py).
//
// usage: bench_transforms [vertices] [lines] [edge-list-output]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/LineRemoval.h"
#include "handlers/transforms/engine/SortedLines.h"

namespace {
struct EdgeRecord {
  int from, to;
  float weight;
};

double lineValueSum(const Graph& g) {
  double sum = 0.0;
  for (int i : g.allLines()) sum += g.line(i).weight;
  return sum;
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Wall-clock and CPU seconds of one call (the machine may be shared: CPU time is the steadier figure).
struct Timing {
  double wall, cpu;
};

template <typename F>
Timing timed(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = cpuSeconds();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          cpuSeconds() - cpuStart};
}

void report(const char* what, Timing t, long lines, const Graph& result) {
  std::printf("%-40s %7.3f s wall, %7.3f s CPU, %6.2f M lines/s (CPU) -> %d lines, value sum %.0f\n", what,
              t.wall, t.cpu, lines / t.cpu / 1e6, result.lineCount, lineValueSum(result));
}
}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const long m = argc > 2 ? std::atol(argv[2]) : 10000000;
  const std::string edgeFile = argc > 3 ? argv[3] : "";

  // Each line repeats one of m / 2 distinct pairs, so about 40% of the lines are repeats.
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> vertex(1, n);
  std::vector<std::pair<int, int>> pairs(static_cast<size_t>(m / 2));
  for (auto& p : pairs) {
    int a = vertex(random), b = vertex(random);
    while (b == a) b = vertex(random);
    p = {std::min(a, b), std::max(a, b)};
  }
  std::uniform_int_distribution<size_t> pick(0, pairs.size() - 1);
  std::uniform_int_distribution<int> value(1, 4);
  std::vector<EdgeRecord> edges(static_cast<size_t>(m));
  for (auto& e : edges) {
    const auto& p = pairs[pick(random)];
    e = {p.first, p.second, static_cast<float>(value(random))};
  }
  if (!edgeFile.empty()) {
    FILE* out = std::fopen(edgeFile.c_str(), "wb");
    if (!out) return 2;
    std::fwrite(edges.data(), sizeof(edges[0]), edges.size(), out);
    std::fclose(out);
  }

  Network network(n);
  for (const auto& e : edges) network.addLine(e.from, e.to, LINE_EDGE, 0, e.weight);
  std::vector<EdgeRecord>().swap(edges);

  std::unique_ptr<Network> result;
  const Timing merge = timed([&] { result = removeFromNetwork(network, REMOVE_MULTIPLE_LINES, MERGE_SUM); });
  report("zarnex remove multiple lines (sum):", merge, m, *result);
  const bool merged = result->lineCount > 0;
  result.reset();
  const Timing sort = timed([&] { result = sortedLinesCopy(network, false); });
  report("zarnex sort lines (ascending):", sort, m, *result);
  return merged && result->lineCount == m ? 0 : 1;
}
