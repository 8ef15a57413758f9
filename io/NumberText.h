#pragma once
#include <string_view>

// Numbers of the structure files, read from text without copying it.

// Value of a run of decimal digits; values above INT_MAX give INT_MAX (where
// atoi's result would be undefined).
int digitsToInt(std::string_view digits);

// What atof returns for text made of digits, '.', '+', '-', 'e' and 'E': the
// longest prefix that is a decimal floating-point number, 0 when there is none.
double textToDouble(std::string_view text);
