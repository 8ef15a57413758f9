#pragma once
#include <unistd.h>

#include <cstdio>
#include <string>

// The fuzzer's input written to a file of its own, for readers that take a
// path; in memory (/dev/shm) where there is one, since a disk file costs more
// than reading a small input.
inline std::string writeFuzzInput(const uint8_t* data, size_t size, const char* extension) {
  static const char* const folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string path = folder + ("/zarnex-fuzz-" + std::to_string(getpid())) + extension;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}
