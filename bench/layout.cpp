// Times the spring embedder (the plain model's CPU walk and OpenCL kernel, and the
// electrical model "new") and Graphviz's sfdp on the same generated graphs and prints
// wall and CPU seconds, the growth of resident memory per vertex during our runs,
// normalised stress (lower is better) and neighbourhood
// preservation (higher is better) of each layout. Every layout is also drawn into
// bench/out/<graph>-<n>-<tool>.pgm, and up to 10^5 vertices into .svg as well.
//
// usage: bench_layout [sizes=1000,10000,100000] [kinds=grid,rgg,lfr] [paths=new,cpu,cl,sfdp]
//                     [dims=2] [threads=0] [TEMPERATURE=10] [ATTRACTION=1] [REPULSION=10]
//                     [STEP_FACTOR=0.05] [MM_DISP=50] [MAX_ITERATIONS=500]
//                     [KD_ITERATIONS=4] [DISP_ITERATIONS=50] [LIMIT_SIZE=50]
//                     [seeds=42] [sfdp_limit=SECONDS]
// An sfdp run that passes sfdp_limit is stopped and reported as not finished. With
// several seeds, every graph is generated once per seed and each tool's mean row
// follows (pictures are of the first seed).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "BenchUtil.h"
#include "LayoutGraphs.h"
#include "LayoutPicture.h"
#include "LayoutQuality.h"
#include "handlers/layout/engine/ClEnvironment.h"
#include "handlers/layout/engine/ClRepulsion.h"
#include "handlers/layout/engine/CpuRepulsion.h"
#include "handlers/layout/engine/ElectricalLayout.h"
#include "handlers/layout/engine/SpringLayout.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"

namespace {

using Clock = std::chrono::steady_clock;
// Larger layouts are drawn as raster pictures only.
constexpr int kLargestSvg = 100000;

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
  return parts;
}

struct Result {
  double seconds = 0;
  double cpu = 0;
  Layout layout;
  int iterations = 0;
  double peakBytesPerVertex = 0;  // growth of the resident set during the run
  bool finished = true;
};

// Builds a Network from the edge list and lays it out until the layout reports it is done. Edges
// go in as LINE_EDGE lines of weight 1.0 on the list's 1-based vertex numbers. Path "cl" gets its
// repulsion from the shared OpenCL environment, with the kernel file under the program root. Any
// other path gets a CPU solver using settings.threads. Path "new" lays out with ElectricalLayout;
// the other paths use SpringLayout with the chosen solver.
Result runOurs(const EdgeList& graph, const LayoutSettings& settings, const LayoutForces& forces,
               const std::string& path) {
  Network network(graph.n);
  for (const auto& [u, v] : graph.edges) network.appendLine(u, v, LINE_EDGE, 0, 1.0);
  network.linkAppendedLines();
  std::unique_ptr<RepulsionSolver> solver;
  if (path == "cl") {
    ClEnvironment& environment = ClEnvironment::shared();
    solver = std::make_unique<ClRepulsion>(
        environment.context(), environment.queue(),
        environment.repulsionKernel(toNarrow(ProgramRoot::fromEnvironment()) + "/CL/repulsion.cl"));
  } else {
    solver = std::make_unique<CpuRepulsion>(settings.threads);
  }
  Result result;
  // Resetting the peak first makes VmHWM after the run measure only this run's high-water mark.
  // Measuring starts before the layout object is built, so its allocations count too.
  resetPeakRss();
  const long rssBefore = statusBytes("VmRSS");
  const auto start = Clock::now();
  const double cpuStart = cpuSeconds(RUSAGE_SELF);
  // The layout is constructed inside the timed region, so its setup is part of both the wall and
  // CPU seconds.
  std::unique_ptr<LayoutRun> layout;
  if (path == "new") layout = std::make_unique<ElectricalLayout>(network, settings);
  else layout = std::make_unique<SpringLayout>(network, settings, std::move(solver));
  // The do-while counts every call to step, including the one that returns true, so iterations is
  // at least 1.
  do ++result.iterations;
  while (!layout->step(forces));
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.cpu = cpuSeconds(RUSAGE_SELF) - cpuStart;
  // Destroying the layout does not lower VmHWM, which is a peak. Example: RSS before is 100 MB,
  // peak is 140 MB, n = 100000, giving 400 bytes per vertex.
  layout.reset();
  result.peakBytesPerVertex = static_cast<double>(statusBytes("VmHWM") - rssBefore) / graph.n;
  result.layout.resize(graph.n);
  // Coordinates are read back from the network's 1-based x, y and z into the 0-based layout, so
  // vertex v lands at index v - 1.
  for (int v = 1; v <= graph.n; ++v)
    result.layout[v - 1] = {network.x->element(v), network.y->element(v), network.z->element(v)};
  return result;
}

// What a row shows of one run, or the sums over several runs.
struct Measure {
  // Sums of per-run values once several are added together.
  double seconds = 0, cpu = 0;
  int iterations = 0;
  double stress = 0, neighbours = 0, peakBytesPerVertex = 0;
  // Each Measure counts as one run. Adding three seeds' measures gives runs = 3, which mean()
  // divides by.
  int runs = 1;
  Measure& operator+=(const Measure& other) {
    seconds += other.seconds, cpu += other.cpu, iterations += other.iterations;
    stress += other.stress, neighbours += other.neighbours, peakBytesPerVertex += other.peakBytesPerVertex;
    runs += other.runs;
    return *this;
  }
  // The mean of the runs summed; a run that did not finish is not among them.
  Measure mean() const {
    // Iterations are truncated: 1001 iterations over 2 runs gives 500. The returned Measure has
    // runs back at 1.
    const double c = static_cast<double>(runs);
    return {seconds / c, cpu / c,        static_cast<int>(iterations / c),
            stress / c,  neighbours / c, peakBytesPerVertex / c};
  }
};

// Prints one row; with the peer's row, the ratios to it.
void printRow(const std::string& row, const std::string& tool, const Measure& m, const Measure* sfdp) {
  // sfdp rows show "-" for iterations and no memory column, because runSfdp records neither.
  std::printf("%-21s %-5s %9.3f %9.3f", row.c_str(), tool.c_str(), m.seconds, m.cpu);
  if (tool == "sfdp") {
    std::printf(" %7s %9.4f %9.6f\n", "-", m.stress, m.neighbours);
  } else {
    std::printf(" %7d %9.4f %9.6f %7.0f", m.iterations, m.stress, m.neighbours, m.peakBytesPerVertex);
    // Each ratio divides ours by the sfdp row. Example: 2.0 s against sfdp's 4.0 s prints 0.500.
    // Quality is printed as stress ratio / neighbourhood ratio.
    if (sfdp)
      std::printf(" %10.3f %9.3f %4.2f/%4.2f", m.seconds / sfdp->seconds, m.cpu / sfdp->cpu,
                  m.stress / sfdp->stress, m.neighbours / sfdp->neighbours);
    std::printf("\n");
  }
  // Flushing lets each row appear while later, longer runs are still going.
  std::fflush(stdout);
}

// Writes the graph as DOT and runs sfdp through the shell, optionally under timeout with whole
// seconds (atoi turns "2.5" into 2). It then reads the plain output back. CPU time comes from
// RUSAGE_CHILDREN, which std::system's wait makes include the finished sfdp. A timeout returns an
// all-zero layout marked not finished. Any other failure ends the program with status 1.
Result runSfdp(const EdgeList& graph, const std::string& folder, const std::string& limit) {
  const std::string dot = folder + "/graph.dot", plain = folder + "/layout.txt";
  {
    std::ofstream out(dot);
    out << "graph G {\n";
    // Every vertex is declared, so vertices without edges still get a position.
    for (int v = 1; v <= graph.n; ++v) out << v << ";\n";
    for (const auto& [u, v] : graph.edges) out << u << " -- " << v << ";\n";
    out << "}\n";
  }
  Result result;
  const auto start = Clock::now();
  const double cpuStart = cpuSeconds(RUSAGE_CHILDREN);
  const std::string command =
      (limit.empty() ? "" : "timeout " + std::to_string(std::atoi(limit.c_str())) + " ") +
      "sfdp -Tplain -o " + plain + " " + dot;
  const int status = std::system(command.c_str());
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuStart;
  // Pre-filling zeros keeps n points even when the run was cut off. A vertex absent from the
  // output stays at the origin.
  result.layout.assign(graph.n, {0, 0, 0});
  constexpr int kTimedOut = 124;  // exit status of timeout(1)
  // Status 124 is only taken as a timeout when a limit was given.
  if (!limit.empty() && WIFEXITED(status) && WEXITSTATUS(status) == kTimedOut) {
    result.finished = false;
    return result;
  }
  if (status != 0) {
    std::fprintf(stderr, "sfdp failed\n");
    std::exit(1);
  }
  std::ifstream in(plain);
  // After each line's first word, getline drops the rest of that line. On "node" lines the name
  // and two coordinates are read first. The name is the vertex number written into the DOT file,
  // so it indexes v - 1.
  for (std::string word; in >> word;) {
    if (word == "node") {
      int v;
      double x, y;
      in >> v >> x >> y;
      result.layout[v - 1] = {x, y, 0};
    }
    std::getline(in, word);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Only these keys have defaults. Force and iteration keys are absent unless given, so number()
  // falls back to the defaults already in LayoutSettings and LayoutForces.
  std::map<std::string, std::string> options = {{"sizes", "1000,10000,100000"},
                                                {"kinds", "grid,rgg,lfr"},
                                                {"paths", "new,cpu,cl,sfdp"},
                                                {"dims", "2"},
                                                {"seeds", "42"}};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const size_t equals = argument.find('=');
    // Any argument without '=' ends the program with status 2 before anything runs.
    if (equals == std::string::npos) {
      std::fprintf(stderr, "expected key=value: %s\n", argv[i]);
      return 2;
    }
    // A repeated key keeps its last value. Splitting at the first '=' lets a value contain '='.
    options[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  auto number = [&](const char* key, double fallback) {
    // atof yields 0 for a non-numeric value rather than the fallback.
    return options.count(key) ? std::atof(options[key].c_str()) : fallback;
  };
  LayoutSettings settings;
  settings.dimensions = static_cast<int>(number("dims", 2));
  settings.maxIterations = static_cast<int>(number("MAX_ITERATIONS", settings.maxIterations));
  settings.kdIterations = static_cast<int>(number("KD_ITERATIONS", settings.kdIterations));
  settings.dispIterations = static_cast<int>(number("DISP_ITERATIONS", settings.dispIterations));
  settings.limitSize = static_cast<int>(number("LIMIT_SIZE", settings.limitSize));
  settings.threads = static_cast<int>(number("threads", 0));
  LayoutForces forces;
  forces.temperature = static_cast<float>(number("TEMPERATURE", forces.temperature));
  forces.attraction = static_cast<float>(number("ATTRACTION", forces.attraction));
  forces.repulsion = static_cast<float>(number("REPULSION", forces.repulsion));
  forces.stepFactor = static_cast<float>(number("STEP_FACTOR", forces.stepFactor));
  forces.minMaxDisp = static_cast<float>(number("MM_DISP", forces.minMaxDisp));

  const auto paths = split(options["paths"]);
  // Path names must match exactly. The run order below is fixed (sfdp, new, cpu, cl) whatever
  // order paths lists.
  auto wants = [&](const char* path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
  // OpenCL is checked before any output, so a missing device or kernel fails at once with status
  // 1.
  if (wants("cl")) {
    ClEnvironment& environment = ClEnvironment::shared();
    const std::string kernel = toNarrow(ProgramRoot::fromEnvironment()) + "/CL/repulsion.cl";
    if (!environment.hasDevice() || !environment.repulsionKernel(kernel)) {
      std::fprintf(stderr, "no OpenCL device or kernel (%s)\n", kernel.c_str());
      return 1;
    }
  }
  // One private folder holds graph.dot and layout.txt. Each sfdp run overwrites them, and both are
  // removed at the end.
  char folderTemplate[] = "/tmp/bench_layout_XXXXXX";
  const std::string folder = mkdtemp(folderTemplate);
  const std::string pictures = std::string(ZARNEX_SOURCE_DIR) + "/bench/out";
  // The result of mkdir is not checked, so an existing folder is simply reused.
  mkdir(pictures.c_str(), 0755);

  std::printf("%-21s %-5s %9s %9s %7s %9s %9s %7s %10s %9s %8s\n", "graph n edges", "tool", "seconds",
              "cpu-s", "iters", "stress", "neighb", "peak-B/v", "time/sfdp", "cpu/sfdp", "q/sfdp");
  // Loops run kind by kind, then size by size, with every seed inside; means are per kind and
  // size.
  const std::vector<std::string> seeds = split(options["seeds"]);
  for (const std::string& kind : split(options["kinds"])) {
    for (const std::string& size : split(options["sizes"])) {
      std::map<std::string, Measure> sums;  // per tool over the seeds
      std::vector<std::string> tools;
      for (const std::string& seed : seeds) {
        // Size is parsed with atoi and seed with std::stoul, which throws on text that is not a
        // number.
        const EdgeList graph =
            generateGraph(kind, std::atoi(size.c_str()), static_cast<unsigned>(std::stoul(seed)));
        // One LayoutQuality per graph scores every tool's layout, so all are measured against the
        // same reference.
        const LayoutQuality quality(graph, 50, 7);
        std::vector<std::pair<std::string, Result>> results;
        // sfdp runs first so its measure exists when the other tools' rows print their ratios.
        if (wants("sfdp")) results.emplace_back("sfdp", runSfdp(graph, folder, options["sfdp_limit"]));
        for (const char* path : {"new", "cpu", "cl"})
          if (wants(path)) results.emplace_back(path, runOurs(graph, settings, forces, path));
        // The row shows the generated graph's actual n and edge count, which can differ from the
        // requested size. Picture names and mean rows use the requested size string.
        const std::string row =
            kind + " " + std::to_string(graph.n) + " " + std::to_string(graph.edges.size());
        // Stays empty when sfdp was not run or did not finish; the other rows then print no
        // ratios.
        std::optional<Measure> sfdp;
        for (const auto& [tool, result] : results) {
          // Unfinished runs get a line of their own but no picture and no share in the means.
          if (!result.finished) {
            std::printf("%-21s %-5s not finished in %.0f s\n", row.c_str(), tool.c_str(), result.seconds);
            std::fflush(stdout);
            continue;
          }
          const Measure measure{result.seconds,
                                result.cpu,
                                result.iterations,
                                quality.normalisedStress(result.layout),
                                quality.neighbourhoodPreservation(result.layout),
                                result.peakBytesPerVertex};
          // Pictures come only from the first seed. Above kLargestSvg vertices only the PGM is
          // written.
          if (seed == seeds.front()) {
            const std::string picture = pictures + "/" + kind + "-" + size + "-" + tool;
            if (graph.n <= kLargestSvg) writeLayoutSvg(picture + ".svg", graph, result.layout);
            writeLayoutPgm(picture + ".pgm", graph, result.layout);
          }
          printRow(row, tool, measure, sfdp ? &*sfdp : nullptr);
          if (tool == "sfdp") sfdp = measure;
          // A tool's first finished measure inserts it and records its place in tools, so mean
          // rows keep first-appearance order. Example: three seeds with sfdp finishing twice means
          // sfdp's mean is over 2 runs.
          if (sums.count(tool))
            sums[tool] += measure;
          else
            sums[tool] = measure, tools.push_back(tool);
        }
      }
      // Mean rows are printed only when there are two or more seeds.
      if (seeds.size() < 2) continue;
      const std::string row = kind + " " + size + " mean";
      const bool peer = sums.count("sfdp") > 0;
      const Measure sfdp = peer ? sums["sfdp"].mean() : Measure{};
      for (const std::string& tool : tools) printRow(row, tool, sums[tool].mean(), peer ? &sfdp : nullptr);
    }
  }
  // Return values are ignored. The files may not exist if sfdp never ran, and rmdir succeeds only
  // on an empty folder.
  std::remove((folder + "/graph.dot").c_str());
  std::remove((folder + "/layout.txt").c_str());
  rmdir(folder.c_str());
  return 0;
}
