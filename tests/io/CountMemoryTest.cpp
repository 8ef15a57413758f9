#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "io/MemoryBudget.h"
#include "io/StructureReader.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {

constexpr rlim_t kHeadroom = rlim_t(1) << 30;  // 1 GiB above what the test maps already

// Reads path in a child whose address space is limited to what it maps now
// plus kHeadroom; returns "loaded", the exception's text or how the child ended.
std::string readUnderLimit(const std::string& path) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long long pages = 0;
    if (!statm || std::fscanf(statm, "%llu", &pages) != 1) _exit(3);
    std::fclose(statm);
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kHeadroom;
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(3);
    std::string result;
    try {
      result = readStructure(toWide(path)) ? "loaded" : "nothing";
    } catch (const std::bad_alloc&) {
      result = "bad_alloc";
    } catch (const std::exception& e) {
      result = e.what();
    }
    if (write(pipeEnds[1], result.data(), result.size()) < 0) _exit(3);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child ended with status " + std::to_string(status);
  return text;
}

}  // namespace

TEST(CountMemory, HugeDeclaredCountsFailBeforeAllocating) {
  TempDir dir;
  const struct {
    const char* name;
    const char* text;
    std::string error;  // the start of the message
  } cases[] = {
      // 40 bytes that would need about 56 GB; the others would fit in the machine's memory but not
      // under the limit.
      {"huge.net", "*Vertices 2000000000\n*Edges\n1 2\n", "Count too large: it needs 72.0 GB of memory, "},
      {"huge.vec", "*Elements 2000000000 double\n", "Count too large: it needs 16.0 GB of memory, "},
      {"huge.clu", "*Elements 2000000000\n1\n", "Count too large: it needs 8.0 GB of memory, "},
      {"huge.hie", "*Elements 2000000000 links\n", "Count too large: it needs 8.0 GB of memory, "},
      {"strings.vec", "*Elements 100000000 string\n", "Count too large: it needs 3.2 GB of memory, "},
      // The vertex arrays alone would fit; linking the line in needs 8 bytes per vertex more.
      {"linked.net", "*Vertices 33000000\n*Edges\n1 2\n", "Count too large: it needs 1.2 GB of memory, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string result = readUnderLimit(dir.write(c.name, c.text));
    EXPECT_EQ(result.rfind(c.error, 0), 0u) << result;
    EXPECT_NE(result.find(" available.\nParsing error in line No. 1'Value:'."), std::string::npos) << result;
  }
}

TEST(CountMemory, LargeLegitimateCountsStillLoad) {
  TempDir dir;
  // 4 million vertices need about 112 MB, 16 million doubles 128 MB: well within the headroom.
  EXPECT_EQ(readUnderLimit(dir.write("large.net", "*Vertices 4000000\n*Edges\n1 4000000\n")), "loaded");
  EXPECT_EQ(readUnderLimit(dir.write("large.vec", "*Elements 16000000 double\n0.5\n")), "loaded");
}

// What the machine can still give, not its whole memory (which other
// processes and earlier loads may have taken).
TEST(CountMemory, AvailableIsWhatTheMachineCanStillGive) {
  const auto memAvailable = [] {
    std::FILE* meminfo = std::fopen("/proc/meminfo", "r");
    unsigned long long kilobytes = 0;
    char line[256];
    while (meminfo && std::fgets(line, sizeof line, meminfo))
      if (std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1) break;
    if (meminfo) std::fclose(meminfo);
    return static_cast<uint64_t>(kilobytes) * 1024;
  };
  const uint64_t before = memAvailable();
  const uint64_t available = availableMemoryBytes();
  const uint64_t after = memAvailable();
  ASSERT_GT(before, 0u);
  // Other processes may free some memory meanwhile.
  EXPECT_LE(available, std::max(before, after) + (uint64_t(256) << 20));
}
