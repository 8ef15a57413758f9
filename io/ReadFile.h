#pragma once
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open file, closed when dropped.
using ReadFile = std::unique_ptr<std::FILE, FileCloser>;

// path opened for reading in binary mode; null when it cannot be opened.
ReadFile openForReading(const std::wstring& path);
