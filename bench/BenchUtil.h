#pragma once
#include <sys/resource.h>

#include <algorithm>

// Peak resident set size of this process in bytes.
inline long peakRssBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}

// User + system CPU seconds of this process (RUSAGE_SELF, all its threads) or of its
// waited-for children (RUSAGE_CHILDREN).
inline double cpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The least processor time of some work over a few runs (processor time, so
// that other programs on the machine count less).
template <typename Work>
inline double bestCpuMilliseconds(int repeats, Work work) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) {
    const double start = cpuSeconds(RUSAGE_SELF);
    work();
    best = std::min(best, 1000 * (cpuSeconds(RUSAGE_SELF) - start));
  }
  return best;
}
