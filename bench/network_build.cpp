// Builds a network of 1,000,000 vertices and 10,000,000 edges through addLine,
// walks every incidence list once, and prints ns per line and bytes per line
// (peak RSS growth / lines). The edge list is written to a file for the peer
// (bench/network_build_peer.py) so that both build the same network.
//
// usage: bench_network_build [vertices] [edges] [edge-list-output]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Network.h"
#include "BenchUtil.h"

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const long m = argc > 2 ? std::atol(argv[2]) : 10000000;
  const std::string edgeFile = argc > 3 ? argv[3] : "";

  std::vector<std::pair<int, int>> edges(static_cast<size_t>(m));
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> vertex(1, n);
  for (auto& e : edges) e = {vertex(random), vertex(random)};
  if (!edgeFile.empty()) {
    FILE* out = std::fopen(edgeFile.c_str(), "wb");
    if (!out) return 2;
    std::fwrite(edges.data(), sizeof(edges[0]), edges.size(), out);
    std::fclose(out);
  }

  const long rssBefore = peakRssBytes();
  auto start = std::chrono::steady_clock::now();
  auto network = std::make_unique<Network>(n);
  for (const auto& e : edges) network->addLine(e.first, e.second, LINE_EDGE, 0, 1.0);
  auto built = std::chrono::steady_clock::now();
  long visited = 0;
  int64_t checksum = 0;
  for (int v = 1; v <= n; ++v) {
    for (int line : network->incidentLines(v, ALL_LINES)) {
      ++visited;
      checksum += line;
    }
  }
  auto walked = std::chrono::steady_clock::now();
  const long rssAfter = peakRssBytes();

  const double buildSeconds = std::chrono::duration<double>(built - start).count();
  const double walkSeconds = std::chrono::duration<double>(walked - built).count();
  std::printf("zarnex build: %.3f s, %.1f ns/line\n", buildSeconds, buildSeconds * 1e9 / m);
  std::printf("zarnex walk: %.3f s, %ld incidences (checksum %lld)\n", walkSeconds, visited,
              static_cast<long long>(checksum));
  std::printf("zarnex memory: %.1f bytes/line (peak RSS growth %.1f MiB, vertex data included)\n",
              double(rssAfter - rssBefore) / m, (rssAfter - rssBefore) / 1048576.0);
  return visited == 2 * m ? 0 : 1;
}
