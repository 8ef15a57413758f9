/*
 * Joins message, line number and detail into one text and throws it as ParserException; never
 * returns.
 */
#include "io/ParseError.h"

#include <string>

void throwParseError(const char* message, int64_t lineNumber, const char* detail) {
  throw ParserException(std::string(message) + "\nParsing error in line No. " + std::to_string(lineNumber) +
                        "'" + detail + "'.");
}
