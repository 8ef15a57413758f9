/*
 * Throws, for example, "a.csv:3: Empty source field.".
 */
#include "io/FileError.h"

void throwFileError(const std::string& file, int64_t line, const std::string& message) {
  throw ParserException(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message);
}
