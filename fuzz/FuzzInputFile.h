#pragma once
#include <unistd.h>

#include <cstdio>
#include <string>

// The fuzzer's input written to a file of its own, for readers that take a path.
inline std::string writeFuzzInput(const uint8_t* data, size_t size, const char* extension) {
  std::string path = "/tmp/zarnex-fuzz-" + std::to_string(getpid()) + extension;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}
