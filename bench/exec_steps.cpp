// Times the execution step loop on a plan of trivial handlers in a chain.
//
//  1. chain in data order (each handler feeds the next id): a cold run and a
//     warm run (nothing obsolete); both should take one step;
//  2. finished visits: the chain done plus one handler that never gets ready,
//     so that every tick visits n finished handlers;
//  3. chain against data order (each handler feeds the previous id): one
//     step per handler;
//  4. growth: cold runs of chains in data order of 10^3 to 10^5 handlers,
//     each also marked obsolete from its head; the time per handler should
//     not grow with the length (the ratio against 10^3 stays near 1).
// The peer is a bare loop calling the same isFinished() over the same handler
// objects: the least a step over them can cost.
//
// usage: bench_exec_steps [handlers] [ticks for the finished-visit run]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchDescription.h"
#include "framework/Algorithm.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "model/SimpleValues.h"
#include "plan/StateEvent.h"
#include "plan/ZarnExecutionManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Publishes its input + 1 (or 0 without input) when its output is obsolete.
class Relay : public ZarnHandler {
 public:
  Relay(ExecutionManagerInterface* owner, bool hasInput)
      : ZarnHandler(benchDescription<1000>(), owner, nullptr, 0, 0) {
    if (hasInput) {
      inputs.append(1);
      setPinType(ObjectType::INTEGER, inputs[0]);
    }
    outputs.append(1);
    setPinType(ObjectType::INTEGER, outputs[0]);
  }
  void applyContext() override {}
  void execute() override {
    if (!inputsReady(inputs)) return;
    if (outputs[0].obsolete) {
      const auto* in = inputs.size() ? input<SimpleInt>(0) : nullptr;
      publish(new SimpleInt(in ? in->value + 1 : 0), outputs[0]);
    }
    reportDone();
  }
};

class Stuck : public ZarnHandler {
 public:
  explicit Stuck(ExecutionManagerInterface* owner)
      : ZarnHandler(benchDescription<1001>(), owner, nullptr, 0, 0) {}
  void applyContext() override {}
  void execute() override {}
};

// A plan of n relays in a chain; forward: relay k feeds relay k + 1.
struct ChainPlan {
  ChainPlan(int n, bool forward) {
    for (int k = 0; k < n; ++k) relays.push_back(new Relay(&plan, forward ? k > 0 : k < n - 1));
    for (Relay* relay : relays) plan.registerHandler(relay);
    for (int k = 0; k + 1 < n; ++k) {
      Relay* from = forward ? relays[k] : relays[k + 1];
      Relay* to = forward ? relays[k + 1] : relays[k];
      plan.connect(std::make_unique<Stream>(&plan), from, to, 0, 0);
    }
  }
  // Runs to the end; the number of step events posted.
  long run(long limit) {
    plan.postEvent(EVENT_RUN);
    long steps = 0;
    while (!plan.isIdle() && steps < limit) {
      plan.postEvent(EVENT_TICK);
      ++steps;
    }
    return steps;
  }
  int last() const {
    const HandlerPin& out = (forwardLast ? relays.back() : relays.front())->outputs[0];
    return static_cast<const SimpleInt*>(out.data.get())->value;
  }

  ZarnExecutionManager plan;
  std::vector<Relay*> relays;
  bool forwardLast = true;
};

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int ticks = argc > 2 ? std::atoi(argv[2]) : 2000;
  bool ok = true;

  // 1. Chain in data order.
  {
    ChainPlan chain(n, true);
    auto t0 = Clock::now();
    const long coldSteps = chain.run(n + 1);
    auto t1 = Clock::now();
    const long warmSteps = chain.run(n + 1);
    auto t2 = Clock::now();
    std::printf(
        "chain of %d, data order: cold run %ld step(s), %.1f ns/handler; warm run %ld step(s), "
        "%.1f ns/handler\n",
        n, coldSteps, seconds(t0, t1) * 1e9 / n, warmSteps, seconds(t1, t2) * 1e9 / n);
    ok = ok && coldSteps == 1 && warmSteps == 1 && chain.last() == n - 1;
  }

  // 2. Visits of finished handlers, against the bare loop.
  {
    ChainPlan chain(n, true);
    chain.run(n + 1);
    auto* stuck = new Stuck(&chain.plan);
    chain.plan.registerHandler(stuck);
    chain.plan.postEvent(EVENT_RUN);
    chain.plan.postEvent(EVENT_TICK);  // the relays finish here
    auto t0 = Clock::now();
    for (int t = 0; t < ticks; ++t) chain.plan.postEvent(EVENT_TICK);
    auto t1 = Clock::now();
    std::vector<ZarnHandler*> handlers;
    for (const auto& entry : chain.plan.handlers()) handlers.push_back(entry.second);
    long finished = 0;
    for (int t = 0; t < ticks; ++t)
      for (ZarnHandler* handler : handlers) finished += handler->isFinished();
    auto t2 = Clock::now();
    const double visits = double(ticks) * (n + 1);
    const double ours = seconds(t0, t1) * 1e9 / visits;
    const double bare = seconds(t1, t2) * 1e9 / visits;
    std::printf(
        "finished visits: %.2f ns/visit (%d ticks over %d handlers); bare loop %.2f ns/visit "
        "(%ld finished); ratio %.2f\n",
        ours, ticks, n + 1, bare, finished / ticks, ours / bare);
    ok = ok && !chain.plan.isIdle() && finished == long(ticks) * n;
  }

  // 3. Chain against data order.
  {
    ChainPlan chain(n, false);
    chain.forwardLast = false;
    auto t0 = Clock::now();
    const long steps = chain.run(long(n) + 1);
    auto t1 = Clock::now();
    const double visits = double(n) * steps;
    std::printf("chain of %d, against data order: %ld steps, %.2f ns/visit\n", n, steps,
                seconds(t0, t1) * 1e9 / visits);
    ok = ok && steps == n && chain.last() == n - 1;
  }
  // 4. Growth with the length of the chain.
  {
    double base = 0.0;
    for (int length : {1000, 10000, 100000}) {
      ChainPlan chain(length, true);
      auto t0 = Clock::now();
      const long steps = chain.run(2);
      markOutputsObsolete(*chain.relays.front());
      auto t1 = Clock::now();
      const double perHandler = seconds(t0, t1) * 1e9 / length;
      if (length == 1000) base = perHandler;
      std::printf(
          "growth: chain of %d, cold run %ld step(s) and a wave from its head: %.1f ns/handler, "
          "ratio to 10^3 %.2f\n",
          length, steps, perHandler, perHandler / base);
      ok = ok && steps == 1 && chain.last() == length - 1 && chain.relays.back()->outputs[0].obsolete;
    }
  }
  return ok ? 0 : 1;
}
