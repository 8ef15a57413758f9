#pragma once
#include <charconv>
#include <string>

// Number text that keeps every value: the text of a fixed format when it reads
// back (strtod, then rounded to the value's type) as the same value, otherwise
// the shortest text that does, in the same notation. So files keep their
// usual text wherever it loses nothing.
//
// The usual formats are to_chars(double(value), notation, precision):
// "%g" is (general, 6), "%f" is (fixed, 6), "%.8f" is (fixed, 8).
std::string exactNumberText(double value, std::chars_format notation, int precision);
std::string exactNumberText(float value, std::chars_format notation, int precision);
