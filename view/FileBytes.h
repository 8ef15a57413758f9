#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "view/TextureException.h"

// The whole content of a file. Throws TextureException ("The file cannot be
// read.") naming path when it cannot be opened or read.
std::vector<uint8_t> readFileBytes(const std::wstring& path);

// decode(data, size) applied to the content of the file at path; a
// TextureException it throws is thrown again naming path.
template <typename Decode>
auto decodeFile(const std::wstring& path, Decode decode) {
  const std::vector<uint8_t> bytes = readFileBytes(path);
  try {
    return decode(bytes.data(), bytes.size());
  } catch (const TextureException& e) {
    throw TextureException(e.what(), path);
  }
}
