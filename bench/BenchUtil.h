#pragma once
#include <sys/resource.h>

// Peak resident set size of this process in bytes.
inline long peakRssBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}
