#pragma once
#include <algorithm>
#include <thread>
#include <vector>

// Threads for the host walks of a layout: 0 asks for one per hardware core.
inline int layoutThreads(int requested) {
  if (requested > 0) return requested;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Calls body(begin, end) on consecutive ranges covering [0, n), one range per thread
// (the caller runs the first), and returns when all are done. Ranges are never
// shorter than minRange, so small inputs stay on the caller's thread. The body must
// write only what belongs to its range: the result then does not depend on the
// thread count.
template <class Body>
void forRanges(int n, int threads, int minRange, Body body) {
  const int count = std::max(1, std::min(threads, n / std::max(1, minRange)));
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(count - 1));
  auto bound = [&](int t) { return static_cast<int>(static_cast<long long>(n) * t / count); };
  for (int t = 1; t < count; ++t) workers.emplace_back(body, bound(t), bound(t + 1));
  body(0, bound(1));
  for (std::thread& worker : workers) worker.join();
}

// Runs first on a new thread and second on the caller's when parallel, else one
// after the other; returns when both are done.
template <class First, class Second>
void runBoth(bool parallel, First first, Second second) {
  if (!parallel) {
    first();
    second();
    return;
  }
  std::thread worker(first);
  second();
  worker.join();
}
