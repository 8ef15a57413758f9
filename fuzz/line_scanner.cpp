#include <cstdint>
#include <string>

#include "tests/io/ScannerRegexCheck.h"

// The first byte chooses the line form; the rest is one line, which the
// scanner and std::regex must read alike. Lines are kept short: std::regex
// recurses once per character.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 257) return -1;
  const auto form = static_cast<LineForm>(data[0] % kLineFormCount);
  const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!scannerRegexMismatch(form, line).empty()) __builtin_trap();
  return 0;
}
