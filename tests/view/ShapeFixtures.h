#pragma once
#include <cstdint>
#include <string>

#include "tests/TempDir.h"

// Writes a side × side 24-bit TGA of one colour into dir as name; its path.
inline std::string writePlainTga(const TempDir& dir, const std::string& name, int side, uint8_t red,
                                 uint8_t green, uint8_t blue) {
  std::string file(18, '\0');
  file[2] = 2;  // uncompressed true colour
  file[12] = char(side & 0xff);
  file[13] = char(side >> 8);
  file[14] = char(side & 0xff);
  file[15] = char(side >> 8);
  file[16] = 24;
  for (int i = 0; i < side * side; ++i) file += {char(blue), char(green), char(red)};
  return dir.write(name, file);
}
