#pragma once
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open file, closed when dropped.
using ReadFile = std::unique_ptr<std::FILE, FileCloser>;

// path opened for reading in binary mode; null when it cannot be opened or
// is neither a regular file nor a folder (reading a folder fails): a FIFO or
// a device, which could block or never end, is not opened.
ReadFile openForReading(const std::wstring& path);
