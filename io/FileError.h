#pragma once
#include <cstdint>
#include <string>

#include "model/Exceptions.h"

// ParserException "<file>:<line>: <message>", or "<file>: <message>" when
// line is 0: the errors of the readers of other tools' network files.
[[noreturn]] void throwFileError(const std::string& file, int64_t line, const std::string& message);
