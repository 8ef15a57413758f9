#pragma once
#include <string>

#include "model/npVector.h"

// Writes a typed vector or hierarchy as an element file: "*Elements ", the
// size, a blank, the type word, then one element per line. Throws
// ZarnException when the file cannot be written.
class ElementWriter {
 public:
  static void write(const std::string& path, const npVectorBase& vector);
};
