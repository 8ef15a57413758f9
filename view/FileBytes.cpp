/*
 * Reads a whole file into a byte vector and throws a TextureException naming the path on any
 * failure to open or read.
 */
#include "view/FileBytes.h"

#include "io/ReadFile.h"
#include "view/TextureException.h"

std::vector<uint8_t> readFileBytes(const std::wstring& path) {
  ReadFile file = openForReading(path);
  std::vector<uint8_t> bytes;
  if (file) {
    uint8_t block[65536];
    size_t count;
    // Reads 64 KiB blocks until fread returns 0; an empty file gives an empty vector.
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0)
      bytes.insert(bytes.end(), block, block + count);
  }
  // ferror separates a read failure from a normal end of file.
  if (!file || std::ferror(file.get())) throw TextureException("The file cannot be read.", path);
  return bytes;
}
