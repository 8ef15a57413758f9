// Link clustering at scale: for LFR-like networks of 10^4, 10^5 and 10^6 edges
// (average degree 10, see LfrLikeNetwork.h) runs the trivial engine, builds the
// hierarchy tree and computes the partition density of every cut. Prints per
// size: seconds, candidate pairs inserted, pairs per second, peak memory per
// candidate pair (peak RSS growth during the clustering / pairs), and the time
// of the per-cut density definition extrapolated from a sample of cuts. Each
// size runs in its own process so that peak memory is its own.
//
// usage: bench_link_clustering [--edges DIR] [edges ...]
//   --edges DIR  also writes each network as DIR/edges-<M>.bin (int32 pairs) for the peer
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchUtil.h"
#include "LfrLikeNetwork.h"
#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// CPU seconds of this process: the machines are shared, so wall time overstates.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

long currentRssBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

int runSize(long target, const std::string& edgeDir) {
  int n = 0;
  std::unique_ptr<Network> net;
  long long adjacentPairs = 0;
  {
    const auto list = lfr::edges(target, n);
    if (!edgeDir.empty()) {
      const std::string path = edgeDir + "/edges-" + std::to_string(target) + ".bin";
      std::ofstream out(path, std::ios::binary);
      for (const auto& e : list) out.write(reinterpret_cast<const char*>(&e), sizeof e);
    }
    net = std::make_unique<Network>(n);
    std::vector<long long> degree(static_cast<size_t>(n) + 1, 0);
    for (const auto& e : list) {
      net->addLine(e.first, e.second, LINE_EDGE, 0, 1.0);
      ++degree[static_cast<size_t>(e.first)];
      ++degree[static_cast<size_t>(e.second)];
    }
    for (long long d : degree) adjacentPairs += d * (d - 1) / 2;
  }
  malloc_trim(0);
  const int m = net->edgeCount();
  LinkHierarchy hierarchy(m);
  VectorDouble dissimilarities(m - 1);

  const long rssBefore = currentRssBytes();
  LinkClusteringTrivial engine;
  auto start = Clock::now();
  double cpuStart = cpuSeconds();
  engine.run(*net, hierarchy, dissimilarities);
  const double clusterSeconds = since(start);
  const double clusterCpu = cpuSeconds() - cpuStart;
  const long peakGrowth = peakRssBytes() - rssBefore;
  const long long pairs = engine.candidatesInserted();

  start = Clock::now();
  cpuStart = cpuSeconds();
  HierarchyTree tree(hierarchy);
  auto profile = PartitionDensityProfile(tree, dissimilarities, *net).run();
  const double densitySeconds = since(start);
  const double densityCpu = cpuSeconds() - cpuStart;
  double best = 0.0;
  for (int i = 1; i <= profile->size(); ++i) best = std::max(best, (*profile)[i]);

  const int sampled = 20;
  DissimilarityCut cut(tree, dissimilarities);
  cpuStart = cpuSeconds();
  for (int s = 1; s <= sampled; ++s) partitionDensity(*cut.cut(dissimilarities[s * (m - 1) / sampled]), *net);
  const double perCutEstimate = (cpuSeconds() - cpuStart) / sampled * (m - 1);

  std::printf(
      "edges %d  vertices %d  adjacent pairs %lld\n"
      "  clustering         %8.3f s CPU (%.3f s wall)  candidate pairs %lld  (%.2f per adjacent pair)\n"
      "  pairs per second   %8.3f M (CPU)\n"
      "  peak memory        %8.1f bytes per candidate pair  (peak RSS growth %.0f MiB)\n"
      "  tree + density     %8.3f s CPU (%.3f s wall) for all %d cuts (best density %.4f)\n"
      "  per-cut density    %8.1f s CPU estimated from %d cuts: %.0fx the incremental profile\n"
      "  dendrogram + density %6.3f s CPU  clustering CPU / (pairs log2 pairs) = %.2f ns\n",
      m, n, adjacentPairs, clusterCpu, clusterSeconds, pairs, double(pairs) / double(adjacentPairs),
      pairs / clusterCpu / 1e6, double(peakGrowth) / double(pairs), peakGrowth / 1048576.0, densityCpu,
      densitySeconds, m - 1, best, perCutEstimate, sampled, perCutEstimate / densityCpu,
      clusterCpu + densityCpu, clusterCpu * 1e9 / (double(pairs) * std::log2(double(pairs))));
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string edgeDir;
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--edges") == 0 && i + 1 < argc)
      edgeDir = argv[++i];
    else
      sizes.push_back(std::atol(argv[i]));
  }
  if (sizes.empty()) sizes = {10000, 100000, 1000000};
  int status = 0;
  for (long target : sizes) {
    const pid_t child = fork();
    if (child == 0) std::_Exit(runSize(target, edgeDir));
    int childStatus = 0;
    waitpid(child, &childStatus, 0);
    if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) status = 1;
  }
  return status;
}
