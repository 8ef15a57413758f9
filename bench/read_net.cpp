// Generates a network file of 1,000,000 vertices (quoted labels, three
// coordinates) and 10,000,000 edge lines, then times readNetwork and the
// network writer against python3-igraph (Graph.Read_Pajek, write_pajek) and
// python3-networkx (read_pajek, on a prefix of the same file) run on the same
// file by bench/read_net_peer.py. Prints MB/s, ratios and peak memory against
// the size of the network read.
//
// usage: bench_read_net [vertices] [edges] [networkx-edge-lines] [file]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "BenchUtil.h"
#include "NetworkBytes.h"
#include "io/ObjectFileWriter.h"
#include "io/StructureReader.h"
#include "io/TextFileWriter.h"
#include "model/TextConversion.h"

namespace {
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall-clock and processor time of one timed step.
struct Timing {
  double wall = 0;
  double cpu = 0;
};

class Stopwatch {
 public:
  // Can be read any number of times. Wall time comes from steady_clock and processor time from
  // std::clock, both counted from construction.
  Timing elapsed() const { return {secondsSince(wall_), double(std::clock() - cpu_) / CLOCKS_PER_SEC}; }

 private:
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
  std::clock_t cpu_ = std::clock();
};

// The second field of /proc/self/statm is resident pages, multiplied by the page size. If the file
// cannot be read or parsed, the result is 0.
long currentRssBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// Writes a header with n, then one line per vertex with its number, the quoted label "vertex v"
// and three random coordinates. An "*Edges" section of m unweighted lines with random endpoints
// follows. Seed 42 fixes the content. Failing to open or close the file exits with status 2.
void generate(const std::string& path, int n, long m) {
  TextFileWriter out;
  if (!out.open(path)) std::exit(2);
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> vertex(1, n);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
  out.write("*Vertices ");
  out.writeInt(n);
  out.write('\n');
  for (int v = 1; v <= n; ++v) {
    out.writeInt(v);
    out.write(" \"vertex ");
    out.writeInt(v);
    out.write("\"");
    for (int k = 0; k < 3; ++k) {
      out.write(' ');
      out.writeGeneral(coordinate(random));
    }
    out.write('\n');
  }
  out.write("*Edges\n");
  for (long e = 0; e < m; ++e) {
    out.writeInt(vertex(random));
    out.write(' ');
    out.writeInt(vertex(random));
    out.write('\n');
  }
  if (!out.close()) std::exit(2);
}

struct PeerResult {
  Timing time;
  double bytes = 0;
};

// name -> result, from the peer script's lines.
std::map<std::string, PeerResult> runPeers(const std::string& file, const std::string& out,
                                           long networkxEdges) {
  // Reads lines of "name wall cpu bytes" until one fails to parse, printing each as it arrives. A
  // repeated name overwrites the earlier result, and a failed popen gives an empty map.
  const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
  const std::string command = python + " " ZARNEX_SOURCE_DIR "/bench/read_net_peer.py '" + file + "' '" +
                              out + "' " + std::to_string(networkxEdges);
  std::map<std::string, PeerResult> results;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return results;
  char name[64];
  PeerResult r;
  while (std::fscanf(pipe, "%63s %lf %lf %lf", name, &r.time.wall, &r.time.cpu, &r.bytes) == 4) {
    std::printf("  %s: %.3f s wall, %.3f s cpu, %.1f MB\n", name, r.time.wall, r.time.cpu, r.bytes / 1e6);
    std::fflush(stdout);
    results[name] = r;
  }
  pclose(pipe);
  return results;
}
}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const long m = argc > 2 ? std::atol(argv[2]) : 10000000;
  const long networkxEdges = argc > 3 ? std::atol(argv[3]) : 300000;
  const std::string file =
      argc > 4 ? argv[4] : (std::filesystem::temp_directory_path() / "zarnex_read_net.net").string();
  // Our writer's output path, which is also handed to the peer script.
  const std::string out = file + ".out.net";

  Stopwatch generation;
  generate(file, n, m);
  const double mb = std::filesystem::file_size(file) / 1e6;
  std::printf("file: %d vertices, %ld edge lines, %.1f MB (generated in %.1f s)\n", n, m, mb,
              generation.elapsed().wall);

  // Growth is the peak RSS after the read minus the current RSS before it.
  const long rssBefore = currentRssBytes();
  Stopwatch reading;
  auto network = readNetwork(toWide(file));
  const Timing read = reading.elapsed();
  const double peakGrowth = double(peakRssBytes() - rssBefore);
  const double ownBytes = networkBytes(*network);
  std::printf("zarnex read: %.3f s wall (%.1f MB/s), %.3f s cpu (%.1f MB/s); %d vertices, %d lines\n",
              read.wall, mb / read.wall, read.cpu, mb / read.cpu, network->vertexCount, network->lineCount);
  std::printf("zarnex read memory: peak growth %.1f MiB, network %.1f MiB, ratio %.3f\n",
              peakGrowth / 1048576, ownBytes / 1048576, peakGrowth / ownBytes);

  Stopwatch writing;
  ObjectFileWriter::write(toWide(out), *network);
  const Timing write = writing.elapsed();
  // The written file's own size gives the write throughput, since it can differ from the input's.
  const double outMb = std::filesystem::file_size(out) / 1e6;
  std::printf("zarnex write: %.3f s wall (%.1f MB/s), %.3f s cpu (%.1f MB/s)\n", write.wall,
              outMb / write.wall, write.cpu, outMb / write.cpu);
  // Our written copy and the network are both gone before the peers run on the same paths.
  std::filesystem::remove(out);
  network.reset();

  std::printf("peers (same file):\n");
  std::fflush(stdout);
  auto peers = runPeers(file, out, networkxEdges);
  // The input is deleted only when it was generated at the default temporary path.
  if (argc <= 4) std::filesystem::remove(file);
  // Reads: throughput on the same file (MB/s), ours over the peer's. Writes: time to write the same
  // network, the peer's over ours (the files differ: ours also holds sizes and weights).
  auto report = [&](const char* name, const char* label, Timing ours, double oursMb) {
    // Example: we read 500 MB in 5 s (100 MB/s) and the peer manages 50 MB/s on its own byte
    // count, so 2.00x is printed.
    auto it = peers.find(name);
    if (it == peers.end()) {
      std::printf("%s: no result\n", label);
      return;
    }
    const PeerResult& p = it->second;
    const double peerMb = p.bytes / 1e6;
    std::printf("%s: %.1f MB/s wall, %.1f MB/s cpu; zarnex/peer %.2fx wall, %.2fx cpu\n", label,
                peerMb / p.time.wall, peerMb / p.time.cpu, (oursMb / ours.wall) / (peerMb / p.time.wall),
                (oursMb / ours.cpu) / (peerMb / p.time.cpu));
  };
  report("igraph_read", "igraph Read_Pajek", read, mb);
  report("networkx_read", "networkx read_pajek (prefix)", read, mb);
  auto it = peers.find("igraph_write");
  if (it != peers.end()) {
    // Time ratios are the peer's over ours. Example: peer 10 s, ours 4 s gives 2.50x.
    std::printf("igraph write_pajek: %.3f s wall, %.3f s cpu; peer/zarnex time %.2fx wall, %.2fx cpu\n",
                it->second.time.wall, it->second.time.cpu, it->second.time.wall / write.wall,
                it->second.time.cpu / write.cpu);
  }
  return 0;
}
