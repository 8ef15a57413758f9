// What running link clustering in steps with progress reports costs: on an
// LFR-like network (see LfrLikeNetwork.h) the trivial engine runs whole, as
// before slicing, then in a plan, a slice per execution step, once with nobody
// listening and once with a progress listener. The three alternate for the
// given rounds; prints the CPU seconds of each (the best of the rounds) and
// their ratios to the whole run.
//
// usage: bench_progress_overhead [edges] [rounds]   (default 1000000 1)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "BenchDescription.h"
#include "BenchUtil.h"
#include "LfrLikeNetwork.h"
#include "framework/PinOperations.h"
#include "framework/ProgressReporter.h"
#include "framework/Stream.h"
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"

namespace {

// Holds the network on its output from the start.
class NetworkSource : public ZarnHandler {
 public:
  NetworkSource(ExecutionManagerInterface* owner, const Network& network)
      : ZarnHandler(benchDescription<1000>(), owner, nullptr, 0, 0) {
    outputs.append(1);
    setPinType(ObjectType::NETWORK, outputs[0]);
    publish(network.clone(), outputs[0]);
  }
  void applyContext() override {}
  void execute() override { reportDone(); }
};

class CountingListener : public ProgressReporter {
 public:
  void report(const ZarnHandler&, const std::wstring& text, std::optional<double>) override {
    ++reports;
    characters += static_cast<long>(text.size());
  }
  long reports = 0;
  long characters = 0;
};

double wholeRun(const Network& network) {
  const int m = network.edgeCount();
  LinkHierarchy hierarchy(m);
  VectorDouble dissimilarities(m - 1);
  const double start = cpuSeconds(RUSAGE_SELF);
  LinkClusteringTrivial().run(network, hierarchy, dissimilarities);
  return cpuSeconds(RUSAGE_SELF) - start;
}

// CPU seconds of the plan's run; steps counts the execution steps.
double planRun(const Network& network, ProgressReporter* listener, long& steps) {
  ZarnExecutionManager plan;
  auto* source = new NetworkSource(&plan, network);
  auto* clustering = new ZarnLinkClusteringTrivial(&plan, std::make_unique<HandlerContext>(), 0, 0);
  plan.registerHandler(source);
  plan.registerHandler(clustering);
  plan.connect(std::make_unique<Stream>(&plan), source, clustering, 0, 0);
  plan.setProgressReporter(listener);
  steps = 0;
  const double start = cpuSeconds(RUSAGE_SELF);
  plan.postEvent(EVENT_RUN);
  while (!plan.isIdle()) {
    plan.postEvent(EVENT_TICK);
    ++steps;
  }
  return cpuSeconds(RUSAGE_SELF) - start;
}

}  // namespace

int main(int argc, char** argv) {
  const long target = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 1;
  int n = 0;
  const auto list = lfr::edges(target, n);
  Network network(n);
  for (const auto& e : list) network.addLine(e.first, e.second, LINE_EDGE, 0, 1.0);

  double whole = std::numeric_limits<double>::max(), silent = whole, listened = whole;
  long silentSteps = 0, listenedSteps = 0;
  CountingListener listener;
  for (int round = 0; round < rounds; ++round) {
    whole = std::min(whole, wholeRun(network));
    silent = std::min(silent, planRun(network, nullptr, silentSteps));
    listened = std::min(listened, planRun(network, &listener, listenedSteps));
  }
  std::printf(
      "edges %d  vertices %d  rounds %d (best CPU seconds of each)\n"
      "  whole engine run          %8.3f s\n"
      "  plan, nobody listening    %8.3f s  %ld steps  ratio to whole %.4f\n"
      "  plan, progress listener   %8.3f s  %ld steps  ratio to whole %.4f  (%ld reports)\n",
      network.edgeCount(), n, rounds, whole, silent, silentSteps, silent / whole, listened, listenedSteps,
      listened / whole, listener.reports);
  return 0;
}
