// Generates one network (100,000 labelled vertices with coordinates,
// 1,000,000 weighted edges) as a GraphML file, a CSV edge list and a network
// file, then times reading each with readStructure and measures the peak
// memory growth against the size of the network read; the peers
// (networkx.read_graphml, python-igraph Read_GraphML, pandas.read_csv with
// networkx.from_pandas_edgelist or igraph Graph.DataFrame) read the same files
// in their own processes, run by bench/read_graph_formats_peer.py.
//
// usage: bench_read_graph_formats [vertices] [edges] [folder]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "BenchUtil.h"
#include "NetworkBytes.h"
#include "io/ObjectFileWriter.h"
#include "io/StructureReader.h"
#include "model/TextConversion.h"

namespace {

// One timed read: wall and CPU seconds, the growth of the peak resident set in bytes, and the
// vertex and line counts that were read.
struct Reading {
  double wall = 0, cpu = 0, peakBytes = 0;
  long vertices = 0, lines = 0;
};

// Seed 42 makes the same n and m always give the same network. Positions are uniform in [-100,
// 100). Weights are (1 + r % 100) / 4, from 0.25 to 25 in steps of 0.25; for example r % 100 = 3
// gives 1.0. Endpoints are drawn independently, so loops and repeated pairs can occur.
std::unique_ptr<Network> generate(int n, int m) {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> vertex(1, n);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
  auto network = std::make_unique<Network>(n);
  // The pool has n + 1 entries so that 1-based vertex numbers index it directly.
  network->labels = std::make_unique<StringPool>(n + 1);
  for (int v = 1; v <= n; ++v) {
    network->labels->assign(v, "vertex " + std::to_string(v));
    network->x->element(v) = float(coordinate(random));
    network->y->element(v) = float(coordinate(random));
  }
  for (int e = 0; e < m; ++e)
    network->appendLine(vertex(random), vertex(random), LINE_EDGE, 0, double(1 + random() % 100) / 4);
  network->linkAppendedLines();
  return network;
}

// Resets the peak, then takes VmHWM after the read minus VmRSS before it. The dynamic_cast to a
// reference throws std::bad_cast if the file did not read as a Network. ownBytes receives the
// network's own size, which the memory ratios divide by.
Reading readOurs(const std::string& path, double& ownBytes) {
  resetPeakRss();
  const long before = statusBytes("VmRSS");
  const auto wall = std::chrono::steady_clock::now();
  const double cpu = cpuSeconds(RUSAGE_SELF);
  auto object = readStructure(toWide(path));
  Reading r;
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  r.cpu = cpuSeconds(RUSAGE_SELF) - cpu;
  r.peakBytes = double(statusBytes("VmHWM") - before);
  const auto& network = dynamic_cast<const Network&>(*object);
  r.vertices = network.vertexCount;
  r.lines = network.lineCount;
  ownBytes = networkBytes(network);
  return r;
}

// Runs the peer script in its own process, so its memory is not counted in ours. It expects one
// line: name, wall, cpu, peak bytes, vertices, lines. A failed start leaves all zeros, and so does
// any line that does not parse into six values.
Reading runPeer(const std::string& peer, const std::string& path) {
  // Prefers /usr/bin/python3 when it is executable, otherwise whatever python3 is found on PATH.
  const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
  const std::string command =
      python + " " ZARNEX_SOURCE_DIR "/bench/read_graph_formats_peer.py " + peer + " '" + path + "'";
  Reading r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char name[64];
  if (std::fscanf(pipe, "%63s %lf %lf %lf %ld %ld", name, &r.wall, &r.cpu, &r.peakBytes, &r.vertices,
                  &r.lines) != 6)
    r = Reading{};
  pclose(pipe);
  return r;
}

void print(const char* name, const Reading& r, double fileMb) {
  // Throughput is file MB over wall seconds; peak growth is shown in MiB.
  std::printf("  %-28s %7.3f s wall %7.3f s cpu %8.1f MB/s  peak +%7.1f MiB  (%ld vertices, %ld lines)\n",
              name, r.wall, r.cpu, fileMb / r.wall, r.peakBytes / 1048576, r.vertices, r.lines);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int m = argc > 2 ? std::atoi(argv[2]) : 1000000;
  const std::string folder = argc > 3 ? argv[3] : std::filesystem::temp_directory_path().string();
  const std::string stem = folder + "/zarnex_read_graph_formats";
  {
    auto network = generate(n, m);
    for (const char* extension : {".graphml", ".csv", ".net"})
      ObjectFileWriter::write(toWide(stem + extension), *network);
  }
  resetPeakRss();

  std::printf("network: %d vertices, %d edges\n", n, m);
  double netOwn = 0;
  const std::string netPath = stem + ".net";
  // The .net read is the baseline for the "/.net" ratios printed for each other format.
  const Reading net = readOurs(netPath, netOwn);
  const double netMb = std::filesystem::file_size(netPath) / 1e6;
  std::printf("network file (%.1f MB):\n", netMb);
  print("zarnex .net", net, netMb);

  struct Format {
    const char* extension;
    const char* label;
    const char* networkxPeer;
    const char* igraphPeer;
    // Only printed next to the measured ratio; nothing checks it.
    double memoryGoal;
  };
  for (const Format& f : {Format{".graphml", "GraphML", "networkx_graphml", "igraph_graphml", 3.0},
                          Format{".csv", "CSV", "networkx_csv", "igraph_csv", 1.2}}) {
    const std::string path = stem + f.extension;
    const double mb = std::filesystem::file_size(path) / 1e6;
    double own = 0;
    const Reading ours = readOurs(path, own);
    std::printf("%s (%.1f MB):\n", f.label, mb);
    print((std::string("zarnex ") + f.extension).c_str(), ours, mb);
    const Reading nx = runPeer(f.networkxPeer, path);
    const Reading ig = runPeer(f.igraphPeer, path);
    print(f.networkxPeer, nx, mb);
    print(f.igraphPeer, ig, mb);
    std::printf(
        "  time: networkx/zarnex %.1fx wall %.1fx cpu; igraph/zarnex %.1fx wall %.1fx cpu; "
        "zarnex %s/.net %.2fx wall %.2fx cpu\n",
        nx.wall / ours.wall, nx.cpu / ours.cpu, ig.wall / ours.wall, ig.cpu / ours.cpu, f.extension,
        ours.wall / net.wall, ours.cpu / net.cpu);
    // Peer memory is given as the peer's peak growth over ours, so above 1 means the peer needed
    // more.
    std::printf(
        "  memory: network %.1f MiB, zarnex peak growth %.2fx of it (goal <= %.1fx); "
        "networkx %.1fx, igraph %.1fx of our peak\n",
        own / 1048576, ours.peakBytes / own, f.memoryGoal, nx.peakBytes / ours.peakBytes,
        ig.peakBytes / ours.peakBytes);
    std::fflush(stdout);
  }
  for (const char* extension : {".graphml", ".csv", ".net"}) std::filesystem::remove(stem + extension);
  return 0;
}
