#pragma once
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Resident set size now (VmRSS) or at its highest since the last resetPeakRss()
// (VmHWM), in bytes, from /proc/self/status; 0 where unreadable.
inline long statusBytes(const char* field) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kilobytes = 0;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') kilobytes = std::atol(line + length + 1);
  std::fclose(status);
  return kilobytes * 1024L;
}

// Returns freed heap memory to the system and starts a new peak for
// statusBytes("VmHWM").
inline void resetPeakRss() {
  malloc_trim(0);
  if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}
