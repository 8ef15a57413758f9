#pragma once
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

// Structure files read from the fuzzer's bytes without touching the disk.
inline std::unique_ptr<std::FILE, int (*)(std::FILE*)> fuzzInputStream(const uint8_t* data, size_t size) {
  return {size == 0 ? std::tmpfile() : fmemopen(const_cast<uint8_t*>(data), size, "r"), &std::fclose};
}

// True when a "*" line holds a number of more than two digits. The readers
// allocate what a header declares (as they must: lines may follow), and a
// declared count beyond the input's few lines adds time, not coverage, so
// the harnesses skip such inputs; the count limits have tests of their own.
inline bool declaresHugeCount(const uint8_t* data, size_t size) {
  bool header = false;
  int digits = 0;
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      header = false;
      digits = 0;
      continue;
    }
    if (i == 0 || data[i - 1] == '\n') header = c == '*';
    digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
    if (header && digits > 2) return true;
  }
  return false;
}
