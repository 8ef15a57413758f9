/*
 * Estimates how much memory a reader can still allocate, from Linux sources: sysconf page counts,
 * MemAvailable of /proc/meminfo, the RLIMIT_AS address-space limit and the mapped size from
 * /proc/self/statm. checkCountFitsMemory uses that estimate to reject a declared count before
 * anything is allocated.
 */
#include "io/MemoryBudget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "io/ParseError.h"
#include "model/TextConversion.h"

namespace {
uint64_t physicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // An unknown size gives UINT64_MAX, so no count is rejected for it.
  if (pages <= 0 || pageSize <= 0) return UINT64_MAX;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

// What the kernel estimates can still be allocated without swapping
// (MemAvailable of /proc/meminfo); the physical memory where that is unknown.
uint64_t machineAvailableBytes() {
  std::FILE* meminfo = std::fopen("/proc/meminfo", "r");
  if (!meminfo) return physicalMemoryBytes();
  char line[256];
  unsigned long long kilobytes = 0;
  bool found = false;
  while (!found && std::fgets(line, sizeof line, meminfo))
    found = std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1;
  std::fclose(meminfo);
  return found ? kilobytes * 1024 : physicalMemoryBytes();
}

// Address space mapped by this process now (first field of /proc/self/statm).
uint64_t mappedBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  // An unreadable statm counts as nothing mapped, so the whole limit counts as room.
  if (!statm) return 0;
  unsigned long long pages = 0;
  if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
  std::fclose(statm);
  return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::string memoryAmount(uint64_t bytes) {
  const double b = static_cast<double>(bytes);
  // Decimal units: 1234567 bytes gives "1.2 MB" and 2.5e9 gives "2.5 GB".
  return b < 1e9 ? formatText("%.1f MB", b / 1e6) : formatText("%.1f GB", b / 1e9);
}

uint64_t availableMemoryBytes() {
  uint64_t available = machineAvailableBytes();
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const uint64_t mapped = mappedBytes();
    // Room is 0 when the process already maps more than the limit.
    const uint64_t room = limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
    available = std::min(available, room);
  }
  return available;
}

void checkCountFitsMemory(int64_t count, uint64_t bytesPerItem, int64_t lineNumber) {
  // For example, 1000000 items of 16 bytes need 16e6 bytes, reported as "16.0 MB".
  const uint64_t needed = static_cast<uint64_t>(count) * bytesPerItem;
  const uint64_t available = availableMemoryBytes();
  if (needed <= available) return;
  const std::string message = "Count too large: it needs " + memoryAmount(needed) + " of memory, " +
                              memoryAmount(available) + " available.";
  throwParseError(message.c_str(), lineNumber, "Value:");
}
