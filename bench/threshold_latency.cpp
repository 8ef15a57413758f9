// Times what a threshold change costs with Run on Change: the link
// communities example moved along its threshold slider, each move running
// what it made obsolete (the cut, its colours, the viewers and savers) until
// the plan rests again; viewers run headless. Peer: a whole run of the same
// plan, as the Run command gives after loading it.
//
// usage: bench_threshold_latency [lines] [moves]
//   lines 0 (default): the karate club as shipped; else an LFR-like network
//   of about that many lines in its place.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LfrLikeNetwork.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "plan/AnalysisPlan.h"
#include "plan/RunOnChange.h"
#include "plan/StateEvent.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kThresholdHandler = 4;

double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void stepUntilIdle(AnalysisPlan& plan) {
  while (!plan.isIdle()) plan.postEvent(EVENT_TICK);
}

// A folder with the plan and its network: the shipped karate club, or an
// LFR-like network of about `lines` lines under the plan's file name for it.
std::filesystem::path preparePlan(long lines) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zarnex-threshold-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path examples = ZARNEX_SOURCE_DIR "/examples";
  std::filesystem::copy_file(examples / "karate-link-communities.xap", folder / "plan.xap",
                             std::filesystem::copy_options::overwrite_existing);
  if (lines == 0) {
    std::filesystem::copy_file(examples / "karate.net", folder / "karate.net",
                               std::filesystem::copy_options::overwrite_existing);
    return folder;
  }
  int vertices = 0;
  const auto edges = lfr::edges(lines, vertices);
  std::ofstream net(folder / "karate.net");
  net << "*Vertices " << vertices << "\n*Edges\n";
  for (const auto& [a, b] : edges) net << a << ' ' << b << '\n';
  std::printf("network: %d vertices, %zu lines\n", vertices, edges.size());
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const long lines = argc > 1 ? std::atol(argv[1]) : 0;
  const int moves = argc > 2 ? std::atoi(argv[2]) : 40;
  const std::filesystem::path folder = preparePlan(lines);
  std::filesystem::current_path(folder);

  AnalysisPlan plan(handlerRegistry());
  plan.readPlan(L"plan.xap");
  auto start = Clock::now();
  plan.postEvent(EVENT_RUN);
  stepUntilIdle(plan);
  const double wholeRun = since(start);

  auto* slider = dynamic_cast<ZarnDoubleSliderParameter*>(plan.handlers().at(kThresholdHandler));
  if (!slider) {
    std::fprintf(stderr, "handler %d of the plan is not the threshold slider\n", kThresholdHandler);
    return 1;
  }
  RunOnChange onChange(plan);
  std::vector<double> times;
  for (int move = 0; move < moves; ++move) {
    start = Clock::now();
    slider->setValue(0.3 + 0.4 * move / std::max(1, moves - 1));
    onChange.changed();
    onChange.act();
    stepUntilIdle(plan);
    times.push_back(since(start));
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  std::printf("peer whole run %.1f ms | threshold move: median %.2f ms, max %.2f ms, %.1f updates/s | "
              "ratio peer/ours %.1f\n",
              wholeRun, median, times.back(), 1000.0 / median, wholeRun / median);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
