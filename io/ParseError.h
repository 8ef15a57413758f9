#pragma once
#include <cstdint>

#include "model/Exceptions.h"

// ParserException with the reader's composed text: message, a line feed,
// "Parsing error in line No. ", the line number, "'", detail and "'.".
[[noreturn]] void throwParseError(const char* message, int64_t lineNumber, const char* detail);
