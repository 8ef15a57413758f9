#pragma once
#include <sys/resource.h>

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
