#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/TextConversion.h"
#include "tests/TempDir.h"

using Bytes = std::vector<uint8_t>;

// A file of tests/data/textures (see make_textures.sh there).
inline std::wstring textureFixture(const char* name) {
  return toWide(std::string(ZARNEX_TEST_DATA) + "/textures/" + name);
}

inline Bytes fileBytes(const std::wstring& path) {
  const std::string text = readWholeFile(toNarrow(path));
  return Bytes(text.begin(), text.end());
}

// The fields of a TGA header that the reader looks at; data follows the
// header and the ID field of idLength bytes.
struct TgaFile {
  int width = 2;
  int height = 1;
  int bits = 24;
  int imageType = 2;
  int colourMapType = 0;
  int idLength = 0;
  int descriptor = 0;
  Bytes data;

  Bytes bytes() const {
    Bytes file(18, 0);
    file[0] = uint8_t(idLength);
    file[1] = uint8_t(colourMapType);
    file[2] = uint8_t(imageType);
    file[12] = uint8_t(width);
    file[13] = uint8_t(width >> 8);
    file[14] = uint8_t(height);
    file[15] = uint8_t(height >> 8);
    file[16] = uint8_t(bits);
    file[17] = uint8_t(descriptor);
    file.insert(file.end(), idLength, uint8_t('#'));
    file.insert(file.end(), data.begin(), data.end());
    return file;
  }
};
